Count = 5; AddStr = "z"; CommaText = "\"q,\" ,r"; list.Sort(); list.Exchange(0, 1);

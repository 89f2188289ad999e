var s = 0;
for (var i = 0; i < 10; ++i) s += i;
list.Add(String(s));

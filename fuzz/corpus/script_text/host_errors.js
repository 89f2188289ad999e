list.Delete(99); list.nothing = 1; list(); typo;

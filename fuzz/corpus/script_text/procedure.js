function Main(a, b) { return LIST(0) + list("b") + a + b + list.count; }

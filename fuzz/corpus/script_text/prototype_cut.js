Object.setPrototypeOf(Function("return this")(), null);
list.Clear(); list.bEnumObject = true; list.Text = "x\r\ny";

for (var e = new Enumerator(list); !e.atEnd(); e.moveNext()) text += e.item();for (var x of list) number += x.length;
new VBArray([1,2]).toArray();

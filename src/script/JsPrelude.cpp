/*
 * Holds the script-side half of the bridge: a function that takes the JsBridge and answers wrap,
 * unwrap and addNamedItem, which JScriptRun hands back to the bridge and uses for named items.
 * Host objects appear in the script as proxies whose traps call the bridge by handle. The global
 * object's prototype is replaced by a proxy, so that names the global lacks are looked up among
 * the named items and their members. The prelude also defines Enumerator, VBArray, ActiveXObject
 * and CreateObject on the global object, as functions with those familiar names built over the
 * bridge and plain arrays.
 */
#include "script/JsPrelude.h"

namespace vevezo {

// wrap keeps one proxy per handle, built over an empty function so that calling the proxy or using
// new reaches callDefault. A method member reads as a function that forwards its arguments to
// bridge.call. Symbol.iterator walks the object's enumerator one item at a time. toPrimitive,
// toString and valueOf answer the default member, or "[object]" when reading it fails. When the
// object lacks them, then, toJSON, constructor and prototype read as undefined, so a proxy is not
// taken for a thenable. Deleting is refused, and symbol-keyed writes fail.
QString JsPreludeSource() {
    // A global name resolves in order: first an item's own name, ignoring case, then each item's
    // members in the order the items were added. For example, with an item Report that has a
    // property Title, reading title becomes bridge.get on Report's handle. A name found nowhere
    // throws ReferenceError. Assigning to an unknown name defines an own property on the global.
    // Enumerator accepts an array or a proxy; given null or undefined, it is at its end from the
    // start. VBArray always reports one dimension, with lbound 0 and ubound length - 1.
    return QStringLiteral(R"JS((function (bridge) {
"use strict";
var KIND_NONE = 0, KIND_METHOD = 2;
var proxies = new Map();
var handles = new WeakMap();
var global = Function("return this")();

function methodOf(handle, name) {
    return function () {
        return bridge.call(handle, name, Array.prototype.slice.call(arguments));
    };
}

function iteratorOf(handle) {
    var items = bridge.newEnum(handle);
    return {
        next: function () {
            var got = items.Next(1);
            return got.length ? { value: got[0], done: false } : { value: undefined, done: true };
        }
    };
}

function primitiveOf(handle) {
    try {
        return bridge.callDefault(handle, []);
    } catch (e) {
        return "[object]";
    }
}

function wrap(handle) {
    var known = proxies.get(handle);
    if (known) {
        return known;
    }
    var proxy = new Proxy(function () {}, {
        get: function (target, name) {
            if (typeof name === "symbol") {
                if (name === Symbol.iterator) {
                    return function () { return iteratorOf(handle); };
                }
                if (name === Symbol.toPrimitive) {
                    return function () { return primitiveOf(handle); };
                }
                return undefined;
            }
            var kind = bridge.kind(handle, name);
            if (kind === KIND_METHOD) {
                return methodOf(handle, name);
            }
            if (kind === KIND_NONE) {
                if (name === "toString" || name === "valueOf") {
                    return function () { return primitiveOf(handle); };
                }
                if (name === "then" || name === "toJSON" || name === "constructor" ||
                    name === "prototype") {
                    return undefined;
                }
            }
            return bridge.get(handle, name);
        },
        set: function (target, name, value) {
            if (typeof name === "symbol") {
                return false;
            }
            bridge.put(handle, name, value);
            return true;
        },
        has: function (target, name) {
            return typeof name === "string" && bridge.kind(handle, name) !== KIND_NONE;
        },
        deleteProperty: function () {
            return false;
        },
        apply: function (target, self, args) {
            return bridge.callDefault(handle, args);
        },
        construct: function (target, args) {
            return bridge.callDefault(handle, args);
        }
    });
    proxies.set(handle, proxy);
    handles.set(proxy, handle);
    return proxy;
}

function unwrap(value) {
    return handles.get(value);
}

// The named items: name → proxy, and the members of each reached as global names.
var items = [];
function findItem(name) {
    var lower = name.toLowerCase();
    for (var i = 0; i < items.length; ++i) {
        if (items[i].lower === lower) {
            return { value: items[i].proxy };
        }
    }
    for (var j = 0; j < items.length; ++j) {
        var kind = bridge.kind(items[j].handle, name);
        if (kind === KIND_METHOD) {
            return { value: methodOf(items[j].handle, name) };
        }
        if (kind !== KIND_NONE) {
            return { handle: items[j].handle };
        }
    }
    return undefined;
}

var base = Object.getPrototypeOf(global);
Object.setPrototypeOf(global, new Proxy(base, {
    has: function (target, name) {
        return (typeof name === "string" && findItem(name) !== undefined) ||
            Reflect.has(target, name);
    },
    get: function (target, name, receiver) {
        var found = typeof name === "string" ? findItem(name) : undefined;
        if (found === undefined) {
            // The engine asks here for every name the global object lacks; one that nothing
            // defines is an error, as it would be without the named items.
            if (typeof name === "string" && !Reflect.has(target, name)) {
                throw new ReferenceError(name + " is not defined");
            }
            return Reflect.get(target, name, receiver);
        }
        return "value" in found ? found.value : bridge.get(found.handle, name);
    },
    set: function (target, name, value, receiver) {
        var found = typeof name === "string" ? findItem(name) : undefined;
        if (found !== undefined && !("value" in found)) {
            bridge.put(found.handle, name, value);
            return true;
        }
        Object.defineProperty(receiver, name,
            { value: value, writable: true, enumerable: true, configurable: true });
        return true;
    }
}));

function addNamedItem(name, proxy) {
    items.push({ lower: name.toLowerCase(), handle: handles.get(proxy), proxy: proxy });
}

function Enumerator(collection) {
    if (!(this instanceof Enumerator)) {
        return new Enumerator(collection);
    }
    var array = Array.isArray(collection) ? collection : null;
    var walker = null;
    var position = 0, current, atEnd = true;
    if (!array && collection !== undefined && collection !== null) {
        var handle = handles.get(collection);
        if (handle === undefined) {
            throw new TypeError(bridge.notEnumerable);
        }
        walker = bridge.newEnum(handle);
    }
    function fetch() {
        if (array) {
            atEnd = position >= array.length;
            current = atEnd ? undefined : array[position];
        } else if (walker) {
            var got = walker.Next(1);
            atEnd = got.length === 0;
            current = atEnd ? undefined : got[0];
        }
    }
    this.atEnd = function () { return atEnd; };
    this.item = function () { return current; };
    this.moveNext = function () { position++; fetch(); };
    this.moveFirst = function () {
        position = 0;
        if (walker) {
            walker.Reset();
        }
        fetch();
    };
    this.moveFirst();
}

function VBArray(values) {
    if (!(this instanceof VBArray)) {
        return new VBArray(values);
    }
    if (!Array.isArray(values)) {
        throw new TypeError(bridge.notAnArray);
    }
    this.toArray = function () { return values.slice(); };
    this.dimensions = function () { return 1; };
    this.lbound = function () { return 0; };
    this.ubound = function () { return values.length - 1; };
    this.getItem = function (index) { return values[index]; };
}

function ActiveXObject(progId) {
    return bridge.create(String(progId));
}

global.Enumerator = Enumerator;
global.VBArray = VBArray;
global.ActiveXObject = ActiveXObject;
global.CreateObject = ActiveXObject;
return { wrap: wrap, unwrap: unwrap, addNamedItem: addNamedItem };
}))JS");
}

} // namespace vevezo

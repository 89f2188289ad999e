CreateObject("Scripting.FileSystemObject");

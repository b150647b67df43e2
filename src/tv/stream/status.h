// Stream status codes (TStream::status) and file open modes (TBufStream).
#pragma once
#include "tv/base/types.h"

enum {
    stOk = 0,
    stError = -1,       // access error (for example a seek to a negative position)
    stInitError = -2,   // cannot open or create the file
    stReadError = -3,   // read past the end, or damaged data
    stWriteError = -4,  // cannot write
    stGetError = -5,    // get(): unregistered type number (errorInfo = the number)
    stPutError = -6     // put(): the object's class is not registered
};

enum : ushort {
    stCreate = 0x3C00,    // create or truncate, read and write
    stOpenRead = 0x3D00,  // existing file, read only
    stOpenWrite = 0x3D01, // existing file, write only
    stOpen = 0x3D02       // existing file, read and write
};

// TEvent: one keyboard, mouse or message event, as views receive it.
#pragma once
#include "tv/base/keys.h"
#include "tv/base/point.h"

// Event classes (TEvent::what).
const ushort evNothing = 0x0000;
const ushort evMouseDown = 0x0001;
const ushort evMouseUp = 0x0002;
const ushort evMouseMove = 0x0004;
const ushort evMouseAuto = 0x0008;
const ushort evKeyDown = 0x0010;
const ushort evMouseWheel = 0x0020;
const ushort evCommand = 0x0100;
const ushort evBroadcast = 0x0200;

// Event masks.
const ushort evMouse = 0x002F;
const ushort evKeyboard = 0x0010;
const ushort evMessage = 0xFF00;

// Mouse buttons.
const uchar mbLeftButton = 0x01;
const uchar mbRightButton = 0x02;
const uchar mbMiddleButton = 0x04;

// Mouse event flags.
const ushort meMouseMoved = 0x01;
const ushort meDoubleClick = 0x02;
const ushort meTripleClick = 0x04;

// Mouse wheel directions.
const uchar mwUp = 0x01;
const uchar mwDown = 0x02;

struct MouseEventType {
    TPoint where;
    ushort eventFlags;      // meMouseMoved, meDoubleClick
    ushort controlKeyState; // kbShift, kbCtrlShift, kbAltShift
    uchar buttons;          // mbLeftButton, mbRightButton
    uchar wheel;            // mwUp, mwDown
};

struct CharScanType {
    uchar charCode;
    uchar scanCode;
};

struct KeyDownEvent {
    union {
        ushort keyCode;
        CharScanType charScan;
    };
    ushort controlKeyState;
};

struct MessageEvent {
    ushort command;
    union {
        void* infoPtr;
        long infoLong;
        ushort infoWord;
        short infoInt;
        uchar infoByte;
        char infoChar;
    };
};

struct TEvent {
    ushort what;
    union {
        MouseEventType mouse;
        KeyDownEvent keyDown;
        MessageEvent message;
    };

    TEvent() : what(evNothing), message{0, {nullptr}} {}
    // Fills the event from the event manager (mouse first, then keyboard).
    void getMouseEvent();
    void getKeyEvent();
};

// TObject: the root of views, collections and validators.
#pragma once

class TObject {
public:
    virtual ~TObject() = default;
    // Releases what the object holds before it is deleted (a group's sub-views).
    virtual void shutDown() {}
    // Shuts the object down and deletes it; null is ignored.
    static void destroy(TObject* o)
    {
        if (o) {
            o->shutDown();
            delete o;
        }
    }
};

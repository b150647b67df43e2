// TScriptSink: where the lines of a script go while one is written. The
// script writer makes a sink current (TScriptTarget); the design controls
// write their records to it when they answer cmWriteScript and
// cmWriteLinkedScript. Lines end with CR LF.
#pragma once
#include <string>
#include <string_view>

class TScriptSink {
public:
    virtual ~TScriptSink() = default;
    // Appends the bytes as they are.
    virtual void Write(std::string_view text) = 0;
    // Appends the text and CR LF.
    void Line(std::string_view text)
    {
        Write(text);
        Write("\r\n");
    }
};

// Collects a script in memory.
class TStringScriptSink : public TScriptSink {
public:
    void Write(std::string_view t) override { text += t; }
    std::string text;
};

// The sink of the script being written; null while none is.
extern TScriptSink* ScriptFile;

// Makes a sink current for its lifetime, then puts the previous one back.
class TScriptTarget {
public:
    explicit TScriptTarget(TScriptSink& sink) : previous(ScriptFile) { ScriptFile = &sink; }
    ~TScriptTarget() { ScriptFile = previous; }
    TScriptTarget(const TScriptTarget&) = delete;
    TScriptTarget& operator=(const TScriptTarget&) = delete;

private:
    TScriptSink* previous;
};

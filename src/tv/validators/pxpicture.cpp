/*
 * Checks text against a picture by compiling it once into a TPictureProgram and handing every
 * match to program.match. Both constructors end in setPicture, which keeps the stored string, the
 * program and status consistent.
 */
#include "tv/validators/pxpicture.h"

#include "tv/stream/stream.h"

TPXPictureValidator::TPXPictureValidator(const std::string& aPic, bool autoFill)
{
    setPicture(aPic);
    if (autoFill)
        options |= voFill;
}

TPXPictureValidator::TPXPictureValidator(TStream& s) : TValidator(s)
{
    setPicture(s.readStr());
}

void TPXPictureValidator::setPicture(const std::string& aPic)
{
    pic = aPic;
    // The program is rebuilt from pic each time, so it always matches the string that store
    // writes.
    program = TPictureProgram(pic);
    status = syntaxCheck() ? vsOk : vsSyntax;
}

bool TPXPictureValidator::syntaxCheck() const
{
    return program.isValid();
}

void TPXPictureValidator::error()
{
    if (status == vsSyntax)
        validatorMessage("Error in picture format:\n" + pic);
    else
        validatorMessage("Input does not conform to picture:\n" + pic);
}

bool TPXPictureValidator::isValidInput(std::string& s, bool suppressFill)
{
    if (pic.empty())
        return true;
    // While typing, an incomplete match is accepted; only prError rejects.
    return picture(s, (options & voFill) != 0 && !suppressFill) != prError;
}

bool TPXPictureValidator::isValid(const std::string& s)
{
    if (pic.empty())
        return true;
    // picture takes the string by reference, so a copy is matched to leave s unchanged.
    std::string copy = s;
    return picture(copy, false) == prComplete;
}

TPicResult TPXPictureValidator::picture(std::string& input, bool autoFill)
{
    return program.match(input, autoFill);
}

void TPXPictureValidator::store(TStream& s) const
{
    TValidator::store(s);
    s.writeStr(pic);
}

TStreamable* TPXPictureValidator::load(TStream& s)
{
    return new TPXPictureValidator(s);
}

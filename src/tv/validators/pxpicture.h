// TPXPictureValidator: checks input against a Paradox-style picture such as
// "(###) ###-####" or "&*?" (see picturetree.h for the picture language).
#pragma once
#include <string>

#include "tv/validators/pictureprogram.h"
#include "tv/validators/validator.h"

class TPXPictureValidator : public TValidator {
public:
    // An empty picture checks nothing. A picture that does not parse sets
    // status to vsSyntax.
    TPXPictureValidator(const std::string& aPic, bool autoFill);

    const std::string& getPicture() const { return pic; }
    // Replaces the picture and sets status from its syntax.
    void setPicture(const std::string& aPic);

    // "Input does not conform to picture:" with the picture; for a bad picture
    // "Error in picture format:" with the picture.
    void error() override;
    // True unless the input can no longer match. Applies upper-casing and the
    // picture's case of literals to s, and fills in literals when voFill is
    // set and suppressFill is false.
    bool isValidInput(std::string& s, bool suppressFill) override;
    // True when s matches the whole picture (or there is no picture).
    bool isValid(const std::string& s) override;

    // Matches input against the picture (see TPictureProgram::match).
    virtual TPicResult picture(std::string& input, bool autoFill);
    // Whether the picture parses.
    bool syntaxCheck() const;

    // Record: TValidator's, then the picture (length byte + characters).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

protected:
    explicit TPXPictureValidator(TStream& s);

private:
    std::string pic;
    TPictureProgram program;
};

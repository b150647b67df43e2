// Which number each of Turbo Vision's own classes is read and written with.
#include "persist_fixture.h"

#include <memory>
#include <typeinfo>

using namespace persist;

namespace {

// Checks the type number each stream class is registered with. typeNumberOf must map each listed
// class to its number, and findLoader must find a loader for that number. Some numbers must have
// no loader at all. Calling registerTurboVisionTypes again, on top of the fixture's call, must
// leave every mapping as it was, which the first two bytes of a written button also show.
struct Registration {
    ushort number;
    const std::type_info& cls;
};

const Registration registrations[] = {
    {1, typeid(TView)},
    {2, typeid(TFrame)},
    {3, typeid(TScrollBar)},
    {4, typeid(TScroller)},
    {5, typeid(TListViewer)},
    {6, typeid(TGroup)},
    {7, typeid(TWindow)},
    {31, typeid(TBackground)},
    {10, typeid(TDialog)},
    {11, typeid(TInputLine)},
    {12, typeid(TButton)},
    {13, typeid(TCluster)},
    {14, typeid(TRadioButtons)},
    {15, typeid(TCheckBoxes)},
    {16, typeid(TListBox)},
    {17, typeid(TStaticText)},
    {18, typeid(TLabel)},
    {19, typeid(THistory)},
    {20, typeid(TParamText)},
    {27, typeid(TMultiCheckBoxes)},
    {10000, typeid(THelpTopic)},
    {10001, typeid(THelpIndex)},
    {70, typeid(TEditor)},
    {71, typeid(TMemo)},
    {73, typeid(TIndicator)},
    {80, typeid(TPXPictureValidator)},
    {81, typeid(TFilterValidator)},
    {82, typeid(TRangeValidator)},
    {83, typeid(TStringLookupValidator)},
    {50, typeid(TCollection)},
    {51, typeid(TStringCollection)},
    {52, typeid(TStringList)},
};

class Registrations : public PersistTest {};

} // namespace

TEST_F(Registrations, EachClassIsWrittenAndReadWithItsNumber)
{
    for (const Registration& r : registrations) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(typeNumberOf(r.cls), r.number);
        EXPECT_NE(findLoader(r.number), nullptr);
    }
}

TEST_F(Registrations, MenusAndTheFileEditorsHaveNoRecords)
{
    // These numbers must stay unregistered, so findLoader returns null for each one.
    for (ushort n : {40, 41, 42, 43, 72, 74})
        EXPECT_EQ(findLoader(n), nullptr) << n;
}

TEST_F(Registrations, RegisteringAgainChangesNothing)
{
    registerTurboVisionTypes();
    registerTurboVisionTypes();
    for (const Registration& r : registrations) EXPECT_EQ(typeNumberOf(r.cls), r.number);
    TButton b(TRect(0, 0, 10, 2), "x", cmOK, bfNormal);
    Bytes out = putBytes(&b);
    ASSERT_GE(out.size(), 2u);
    // put writes the type number first as a little-endian word, so TButton's 12 appears as 0C 00.
    EXPECT_EQ(out[0], 12);
    EXPECT_EQ(out[1], 0);
}

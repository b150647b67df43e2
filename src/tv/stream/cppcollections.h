// C++ stream records of TStringCollection and TResourceCollection: count,
// limit and delta (int), the items, then duplicates (int). A string item is a
// string; a resource item its pos and size (int32) and its key. Items are
// read in the order written.
#pragma once

class TCppReader;
class TCppWriter;
class TStringCollection;
class TResourceCollection;

void writeCppStrings(TCppWriter& w, const TStringCollection& c);
void readCppStrings(TCppReader& r, TStringCollection& c);
void writeCppResources(TCppWriter& w, const TResourceCollection& c);
void readCppResources(TCppReader& r, TResourceCollection& c);

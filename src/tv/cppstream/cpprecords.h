// Records of the C++ object stream, shared by the classes that build on them
// (each record starts with its base class's).
#pragma once

class TCppReader;
class TCppWriter;
class TView;
class TGroup;
class TWindow;
class TStaticText;
class TInputLine;
class TCluster;
class TListViewer;
class TEditor;
class TValidator;
class TFilterValidator;

namespace cpprecords {

void writeView(TCppWriter& w, const TView& v);
void readView(TCppReader& r, TView& v);
void writeGroup(TCppWriter& w, const TGroup& g);
void readGroup(TCppReader& r, TGroup& g);
void writeWindow(TCppWriter& w, const TWindow& win);
void readWindow(TCppReader& r, TWindow& win);
void writeStaticText(TCppWriter& w, const TStaticText& t);
void readStaticText(TCppReader& r, TStaticText& t);
void writeInputLine(TCppWriter& w, const TInputLine& l);
void readInputLine(TCppReader& r, TInputLine& l);
void writeCluster(TCppWriter& w, const TCluster& c);
void readCluster(TCppReader& r, TCluster& c);
void writeListViewer(TCppWriter& w, const TListViewer& l);
void readListViewer(TCppReader& r, TListViewer& l);
void writeEditor(TCppWriter& w, const TEditor& e);
void readEditor(TCppReader& r, TEditor& e);
void writeValidator(TCppWriter& w, const TValidator& v);
void readValidator(TCppReader& r, TValidator& v);
void writeFilter(TCppWriter& w, const TFilterValidator& f);
void readFilter(TCppReader& r, TFilterValidator& f);

// Registration of each group of records (called by registerCppTypes).
void registerViews();
void registerControls();
void registerEditors();
void registerObjects();

} // namespace cpprecords

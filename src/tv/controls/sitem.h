// TSItem: one link of a chain of strings, the items a cluster is built from:
//   new TSItem("~O~ne", new TSItem("~T~wo", nullptr))
// The cluster that takes a chain deletes it.
#pragma once
#include <string>

class TSItem {
public:
    TSItem(const char* aValue, TSItem* aNext) : value(aValue ? aValue : ""), next(aNext) {}

    std::string value;
    TSItem* next;
};

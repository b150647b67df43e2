// The help system: help files, topics, the viewer and the help window.
#pragma once
#include "tv/help/helpfile.h"
#include "tv/help/helpindex.h"
#include "tv/help/helptopic.h"
#include "tv/help/helpviewer.h"
#include "tv/help/helpwindow.h"
#include "tv/help/registerhelp.h"

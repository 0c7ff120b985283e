// The results list of a connection as plain-text lines, as the report tools print it.
#pragma once

#include <string>
#include <vector>

#include "calc/Connection.h"

// A heading line, one line per check ("4.2   Razmak a_1 ... eta =  0,833  OK") and the verdict.
std::vector<std::string> ConnectionResultLines(const TConnectionRes& Res);

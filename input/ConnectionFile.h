// A connection in a case file or as an element of a project: a JSON object
// with "kind": "connection" and the connection's keys (neutral identifiers;
// the window shows Croatian words). Keys that are missing keep the default
// example's values (TConnectionInput).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "calc/Connection.h"
#include "input/CaseFile.h"

inline constexpr const char* ConnectionKind = "connection";

// Whether Json is one object with "kind": "connection". Text that is not JSON is not.
bool IsConnectionText(const std::string& Json);

// Reads one connection object and validates it (ValidateConnection). Raises
// EError naming the key for text that is not JSON or not an object, an
// unknown key, a value of the wrong type, an unknown fastener, joint, class
// or load duration, a "format" other than a case's, a "version" newer than
// this program's, and every broken rule.
TConnectionInput ReadConnectionText(const std::string& Json);

// The same for a value already parsed (an element of a project): whether it
// is a connection object, and the connection it holds (ReadConnectionText's
// messages after the parse).
bool IsConnectionObject(const nlohmann::ordered_json& Doc);
TConnectionInput ReadConnectionObject(const nlohmann::ordered_json& Doc);

// The connection as it is saved: "format", "version", "kind" and every key
// (also those its joint and fastener do not use), pretty-printed UTF-8 ending
// with a newline. ReadConnectionText gives the same input back.
std::string WriteConnectionText(const TConnectionInput& In);

// Every key of a connection with its meaning, for --help and the README.
const std::vector<TCaseKey>& ConnectionKeys();

// The identifiers of the lists.
const char* FastenerKey(TFastener F);   // "nail", "screw", "bolt", "dowel"
const char* JointKey(TJoint J);         // "timber-single", ...

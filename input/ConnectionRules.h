// The rules a connection's input must meet before it is calculated, shared
// by the case-file reader and the window's form. No Qt.
#pragma once

#include <string>

#include "calc/Connection.h"

// Raises EError with a Croatian message that names the key ("Ključ \"d\": ...")
// for the first rule the input breaks: d outside 0 < d ≤ 30 mm, d_ef of a
// screw outside 0 < d_ef ≤ d, f_u,k ≤ 0, F_ax,Rk < 0, a timber's t ≤ 0,
// ρ_k ≤ 0 or α outside 0…90°, a steel plate on a timber joint or none on a
// steel joint, n or rows below 1, a spacing that the layout uses ≤ 0 (the
// others < 0), F_v,Ed < 0, a service class outside 1…3 or a load duration
// outside the list.
void ValidateConnection(const TConnectionInput& In);

// The message of a broken rule: "Ključ \"Key\": What".
std::string ConnectionKeyText(const std::string& Key, const std::string& What);

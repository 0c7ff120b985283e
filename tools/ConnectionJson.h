// The results of one connection as the report tool's --json prints them.
// Plain C++ without Qt.
#pragma once

#include <nlohmann/json.hpp>

#include "calc/Connection.h"

// "element", "kind": "connection", "connection" (f_hk per timber in N/mm²,
// m_yrk in Nmm, modes: letter → kN per shear plane and fastener, mode: the
// governing letter ("b/d" for a plate between thin and thick: thin/thick),
// f_vrk in kN, n_ef, f_vrd: the connection's capacity in kN), "checks" as
// for a member, "eta_max", "pass".
nlohmann::json ConnectionJson(const TConnectionInput& In, const TConnectionRes& Res);

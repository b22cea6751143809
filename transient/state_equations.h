// The two state equations of a netlist's circuit, derived in double precision:
//   dUc/dt = a10 + a11*Uc + a12*iL,   diL/dt = a20 + a21*Uc + a22*iL
// with Uc the capacitor's voltage from its first node to its second and iL the inductor's current
// from its first node through it to its second (SPICE's conventions). The resistive network with
// the capacitor replaced by a voltage source Uc and the inductor by a current source iL is solved
// by modified nodal analysis once for each of Uc, iL and the sources together; each coefficient
// is the capacitor's current or the inductor's voltage so found, divided by C or L.
#pragma once

#include <optional>
#include <string>

#include "transient/netlist.h"

namespace transient {

struct StateEquations {
  double a10 = 0, a11 = 0, a12 = 0;
  double a20 = 0, a21 = 0, a22 = 0;
  double Uc0 = 0;  // IC= of the capacitor, else from .ic (nodes it does not name at 0), else 0
  double iL0 = 0;  // IC= of the inductor, else 0
  std::optional<double> tk;                   // tstop of .tran
  const NetlistElement* capacitor = nullptr;  // into the netlist
  const NetlistElement* inductor = nullptr;
};

// Throws shell::DataFileError for a circuit whose state is not the capacitor's voltage and the
// inductor's current (no capacitor or inductor, a loop of the capacitor with voltage sources
// only, a cutset of the inductor with current sources only) or that has no solution (a node of
// one connection, a part not connected to the reference, a loop of voltage sources, a cutset of
// current sources).
StateEquations DeriveStateEquations(const Netlist& netlist, const NetlistTexts& texts);

}  // namespace transient

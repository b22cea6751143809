/*
 * Turns a netlist into the coefficients and initial values of its two state equations.
 * DeriveStateEquations picks out the capacitor and the inductor, lets CheckTopology refuse
 * unsuitable circuits by throwing, then fills one matrix with three right-hand sides, which Solve
 * replaces by their solutions. Topology answers the questions about loops and cutsets, treating
 * nodes as points and elements as the links between them. Node 0 is the reference throughout. The
 * checks must come before the matrix, since they rule out the circuits that would make it
 * singular.
 */
#include "transient/state_equations.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend_texts.h"

namespace transient {

namespace {

using shell::DataFileError;
using Kinds = std::function<bool(ElementKind)>;

// Node numbers and element positions are kept as int because Walk marks nodes with negative
// values; those must be tested for before they are used as an index.
std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

// Holds a reference to the netlist, which must outlive it. Each query passes a test on the element
// kind that says which links may be used, so the same walk serves loops, connections and cutsets.
class Topology {
 public:
  explicit Topology(const Netlist& netlist) : netlist_(netlist), touching_(netlist.nodes.size()) {
    for (std::size_t e = 0; e < netlist.elements.size(); ++e) {
      touching_[Index(netlist.elements[e].node1)].push_back(static_cast<int>(e));
      touching_[Index(netlist.elements[e].node2)].push_back(static_cast<int>(e));
    }
  }

  // The elements of a path from node a to node b over elements of the kinds, or nullopt; empty
  // when a is b. Only the elements before `count` in the netlist are walked.
  std::optional<std::vector<int>> Path(int a, int b, const Kinds& kinds, std::size_t count) const {
    // The walk notes how each node was reached, so the path is read backwards from b until the -1
    // at a. With V1 between nodes 1 and 2 and V2 between 2 and 3, the path from 1 to 3 comes out
    // as V2, V1.
    std::vector<int> via = Walk(a, kinds, count);
    if (via[Index(b)] == kUnreached) return std::nullopt;
    std::vector<int> path;
    for (int node = b; via[Index(node)] >= 0;) {
      const NetlistElement& element = netlist_.elements[Index(via[Index(node)])];
      path.push_back(via[Index(node)]);
      node = element.node1 == node ? element.node2 : element.node1;
    }
    return path;
  }

  // The first loop of elements of the kinds, in the order of the file, ending with the element
  // that closes it.
  std::optional<std::vector<int>> FirstLoop(const Kinds& kinds) const {
    std::vector<int> part(netlist_.nodes.size());
    for (std::size_t n = 0; n < part.size(); ++n) part[n] = static_cast<int>(n);
    // Finds the node that stands for a whole connected part, shortening the chain on the way so
    // later searches are quick.
    auto find = [&](int node) {
      while (part[Index(node)] != node) node = part[Index(node)] = part[Index(part[Index(node)])];
      return node;
    };
    for (std::size_t e = 0; e < netlist_.elements.size(); ++e) {
      const NetlistElement& element = netlist_.elements[e];
      if (!kinds(element.kind)) continue;
      const int a = find(element.node1), b = find(element.node2);
      // Two separate parts are merely joined; ends already in one part mean that this element
      // closes a loop.
      if (a != b) {
        part[Index(a)] = b;
        continue;
      }
      // Limiting the walk to elements before e keeps e itself from being the path. Earlier
      // elements already join its ends, so a path is there and needs no test. For an element with
      // both ends on one node it is empty and the loop is that element alone.
      std::optional<std::vector<int>> path = Path(element.node1, element.node2, kinds, e);
      path->push_back(static_cast<int>(e));
      return path;
    }
    return std::nullopt;
  }

  // The nodes that elements of the kinds connect to the node.
  std::vector<bool> Reached(int from, const Kinds& kinds) const {
    const std::vector<int> via = Walk(from, kinds, netlist_.elements.size());
    std::vector<bool> reached(via.size());
    for (std::size_t n = 0; n < via.size(); ++n) reached[n] = via[n] != kUnreached;
    return reached;
  }

  // A cutset made of elements of the kinds only: those between the reference's part and the
  // rest once every element of the kinds is taken away; nullopt when nothing falls apart.
  std::optional<std::vector<int>> CutsetOf(const Kinds& kinds) const {
    // An element of another kind would have carried the walk across, so whatever lies between
    // reached and unreached nodes is of the kinds asked for. This needs a connected circuit: a
    // detached part has no crossing element and would go unnoticed.
    const std::vector<bool> reached = Reached(0, [&](ElementKind kind) { return !kinds(kind); });
    std::vector<int> cutset;
    for (std::size_t e = 0; e < netlist_.elements.size(); ++e) {
      const NetlistElement& element = netlist_.elements[e];
      if (reached[Index(element.node1)] != reached[Index(element.node2)])
        cutset.push_back(static_cast<int>(e));
    }
    if (cutset.empty()) return std::nullopt;
    return cutset;
  }

  // Sorts its own copy by position, so the names come out in netlist order whatever way the path
  // was found.
  std::string Names(std::vector<int> elements) const {
    std::sort(elements.begin(), elements.end());
    std::string names;
    for (int e : elements) {
      if (!names.empty()) names += ", ";
      names += netlist_.elements[Index(e)].name;
    }
    return names;
  }

 private:
  static constexpr int kUnreached = -2;

  // For each node, the element that a breadth-first walk from `from` reached it by (-1 for
  // `from`, kUnreached where it never came).
  std::vector<int> Walk(int from, const Kinds& kinds, std::size_t count) const {
    std::vector<int> via(netlist_.nodes.size(), kUnreached);
    via[Index(from)] = -1;
    std::deque<int> queue = {from};
    while (!queue.empty()) {
      const int node = queue.front();
      queue.pop_front();
      for (int e : touching_[Index(node)]) {
        const NetlistElement& element = netlist_.elements[Index(e)];
        if (Index(e) >= count || !kinds(element.kind)) continue;
        const int other = element.node1 == node ? element.node2 : element.node1;
        // The first arrival stands. Each node is queued at most once, so the walk ends even in a
        // circuit full of loops, and the links back to the start form no circle.
        if (via[Index(other)] != kUnreached) continue;
        via[Index(other)] = e;
        queue.push_back(other);
      }
    }
    return via;
  }

  const Netlist& netlist_;
  std::vector<std::vector<int>> touching_;  // the elements at each node
};

bool IsVoltageSource(ElementKind kind) {
  return kind == ElementKind::kVoltageSource;
}
bool IsCurrentSource(ElementKind kind) {
  return kind == ElementKind::kCurrentSource;
}

// Throws at the first fault found, and the order matters: the cutset checks rely on the connection
// check before them. c and l must be elements of this very netlist, as c's position is taken from
// its address.
void CheckTopology(const Netlist& netlist, const NetlistTexts& texts, const NetlistElement& c,
                   const NetlistElement& l) {
  const Topology topology(netlist);
  // A node that only one element touches.
  std::vector<int> connections(netlist.nodes.size(), 0);
  for (const NetlistElement& element : netlist.elements) {
    ++connections[Index(element.node1)];
    ++connections[Index(element.node2)];
  }
  // Goes through the elements rather than the nodes so that the error can give a line and a name.
  for (const NetlistElement& element : netlist.elements)
    for (int node : {element.node1, element.node2})
      if (connections[Index(node)] == 1)
        throw DataFileError(element.line, element.name,
                            platform::filled(texts.one_connection, {netlist.nodes[Index(node)]}));
  // A part that nothing connects to the reference.
  const std::vector<bool> grounded = topology.Reached(0, [](ElementKind) { return true; });
  for (const NetlistElement& element : netlist.elements) {
    // One end is enough to test, since both ends of an element lie in the same part.
    if (grounded[Index(element.node1)]) continue;
    const std::vector<bool> part =
        topology.Reached(element.node1, [](ElementKind) { return true; });
    std::vector<int> members;
    for (std::size_t e = 0; e < netlist.elements.size(); ++e)
      if (part[Index(netlist.elements[e].node1)]) members.push_back(static_cast<int>(e));
    throw DataFileError(element.line, element.name,
                        platform::filled(texts.not_connected, {topology.Names(members)}));
  }
  if (auto loop = topology.FirstLoop(IsVoltageSource)) {
    const NetlistElement& last = netlist.elements[Index(loop->back())];
    throw DataFileError(last.line, last.name,
                        platform::filled(texts.voltage_loop, {topology.Names(*loop)}));
  }
  // Voltage sources alone between its nodes would fix the capacitor's voltage, which then could
  // not be a free state.
  if (auto path = topology.Path(c.node1, c.node2, IsVoltageSource, netlist.elements.size())) {
    path->push_back(static_cast<int>(&c - netlist.elements.data()));
    throw DataFileError(c.line, c.name,
                        platform::filled(texts.capacitor_loop, {topology.Names(*path)}));
  }
  // The currents through a cutset must sum to zero, which sources with given currents cannot
  // adjust to.
  if (auto cutset = topology.CutsetOf(IsCurrentSource)) {
    const NetlistElement& first = netlist.elements[Index(cutset->front())];
    throw DataFileError(first.line, first.name,
                        platform::filled(texts.current_cutset, {topology.Names(*cutset)}));
  }
  // Cutsets of current sources alone are already refused, so this one contains the inductor, whose
  // current the sources would dictate.
  if (auto cutset = topology.CutsetOf(
          [](ElementKind kind) { return IsCurrentSource(kind) || kind == ElementKind::kInductor; }))
    throw DataFileError(l.line, l.name,
                        platform::filled(texts.inductor_cutset, {topology.Names(*cutset)}));
}

using Matrix = std::vector<std::vector<double>>;

// Solves A x = b for each column of b by Gaussian elimination with partial pivoting; false when
// a pivot is 0 (the checks of the topology leave none for positive resistances).
bool Solve(Matrix a, std::vector<std::vector<double>>& columns) {
  // The matrix is a private copy that elimination destroys, while the columns are overwritten with
  // the solutions. Reducing all columns together means the matrix is worked through once.
  const std::size_t n = a.size();
  for (std::size_t k = 0; k < n; ++k) {
    // Swapping rows is essential here, not just more accurate: the rows of voltage sources and of
    // the capacitor have 0 on the diagonal. In {{0, 1}, {1, 0}} the first pivot is found in the
    // second row.
    std::size_t pivot = k;
    for (std::size_t r = k + 1; r < n; ++r)
      if (std::fabs(a[r][k]) > std::fabs(a[pivot][k])) pivot = r;
    if (a[pivot][k] == 0) return false;
    std::swap(a[k], a[pivot]);
    for (auto& b : columns) std::swap(b[k], b[pivot]);
    for (std::size_t r = k + 1; r < n; ++r) {
      const double factor = a[r][k] / a[k][k];
      if (factor == 0) continue;
      for (std::size_t col = k; col < n; ++col) a[r][col] -= factor * a[k][col];
      for (auto& b : columns) b[r] -= factor * b[k];
    }
  }
  for (auto& b : columns) {
    // Works from the last unknown upwards, as each row needs the ones after it; the test before
    // the decrement lets the unsigned k stop after 0.
    for (std::size_t k = n; k-- > 0;) {
      double sum = b[k];
      for (std::size_t col = k + 1; col < n; ++col) sum -= a[k][col] * b[col];
      b[k] = sum / a[k][k];
    }
  }
  return true;
}

}  // namespace

StateEquations DeriveStateEquations(const Netlist& netlist, const NetlistTexts& texts) {
  StateEquations equations;
  // The derivation expects one capacitor and one inductor.
  for (const NetlistElement& element : netlist.elements) {
    if (element.kind == ElementKind::kCapacitor) equations.capacitor = &element;
    if (element.kind == ElementKind::kInductor) equations.inductor = &element;
  }
  if (!equations.capacitor)
    throw DataFileError(0, std::string(texts.capacitor), std::string(texts.no_capacitor));
  if (!equations.inductor)
    throw DataFileError(0, std::string(texts.inductor), std::string(texts.no_inductor));
  const NetlistElement& c = *equations.capacitor;
  const NetlistElement& l = *equations.inductor;
  CheckTopology(netlist, texts, c, l);

  // Unknowns: the voltages of the nodes but the reference, then the currents through the
  // voltage sources and the capacitor (from their first node to their second).
  const std::size_t nodes = netlist.nodes.size() - 1;
  // The column of each element's current; the 0 of other kinds is never read. With nodes 0, 1, 2,
  // a source and the capacitor, columns 0 and 1 are voltages and 2 and 3 currents.
  std::vector<std::size_t> branch(netlist.elements.size(), 0);
  std::size_t size = nodes;
  for (std::size_t e = 0; e < netlist.elements.size(); ++e) {
    const ElementKind kind = netlist.elements[e].kind;
    if (kind == ElementKind::kVoltageSource || kind == ElementKind::kCapacitor) branch[e] = size++;
  }
  // A node's row sums the currents leaving it through resistors and branches; a branch's row sets
  // the voltage between its ends.
  Matrix a(size, std::vector<double>(size, 0));
  // Three right-hand sides: the sources at their values, Uc = 1, iL = 1.
  std::vector<std::vector<double>> rhs(3, std::vector<double>(size, 0));
  // Drops the row of the reference, which has no equation. The column is not checked, so callers
  // must skip the reference there themselves.
  auto stamp = [&](int row, std::size_t col, double value) {
    if (row > 0) a[Index(row - 1)][col] += value;
  };
  auto inject = [&](std::vector<double>& b, const NetlistElement& element, double current) {
    // `current` leaves node1 into the element and enters node2 from it.
    if (element.node1 > 0) b[Index(element.node1 - 1)] -= current;
    if (element.node2 > 0) b[Index(element.node2 - 1)] += current;
  };
  for (std::size_t e = 0; e < netlist.elements.size(); ++e) {
    const NetlistElement& element = netlist.elements[e];
    const int n1 = element.node1, n2 = element.node2;
    switch (element.kind) {
      case ElementKind::kResistor: {
        // A resistor of 2 ohms between nodes 1 and 2 adds 0.5 to both diagonal places and -0.5 to
        // the two places linking them.
        const double g = 1 / element.value;
        if (n1 > 0) {
          stamp(n1, Index(n1 - 1), g);
          if (n2 > 0) stamp(n1, Index(n2 - 1), -g);
        }
        if (n2 > 0) {
          stamp(n2, Index(n2 - 1), g);
          if (n1 > 0) stamp(n2, Index(n1 - 1), -g);
        }
        break;
      }
      case ElementKind::kVoltageSource:
      case ElementKind::kCapacitor: {
        const std::size_t j = branch[e];
        stamp(n1, j, 1);
        stamp(n2, j, -1);
        if (n1 > 0) a[j][Index(n1 - 1)] += 1;
        if (n2 > 0) a[j][Index(n2 - 1)] -= 1;
        // Each right-hand side switches on one cause and leaves the others at 0, so the three
        // solutions can be scaled and added.
        if (element.kind == ElementKind::kVoltageSource)
          rhs[0][j] = element.value;
        else
          rhs[1][j] = 1;
        break;
      }
      case ElementKind::kCurrentSource:
        inject(rhs[0], element, element.value);
        break;
      case ElementKind::kInductor:
        inject(rhs[2], element, 1);
        break;
    }
  }
  if (!Solve(a, rhs)) throw DataFileError(0, "", std::string(texts.current_cutset));

  const std::size_t jc = branch[Index(static_cast<int>(&c - netlist.elements.data()))];
  auto voltage = [&](const std::vector<double>& x, int node) {
    return node > 0 ? x[Index(node - 1)] : 0.0;
  };
  auto inductor_voltage = [&](const std::vector<double>& x) {
    return voltage(x, l.node1) - voltage(x, l.node2);
  };
  // The capacitor's current divided by C is dUc/dt, and the inductor's voltage divided by L is
  // diL/dt. Take 10 V, 2 ohms, L = 0.5 and C = 0.1 in series, all directed round the loop: iL = 1
  // gives a12 = 1 / 0.1 = 10 and a22 = -2 / 0.5 = -4, the source gives a20 = 10 / 0.5 = 20, and Uc
  // = 1 gives a21 = -1 / 0.5 = -2.
  equations.a10 = rhs[0][jc] / c.value;
  equations.a11 = rhs[1][jc] / c.value;
  equations.a12 = rhs[2][jc] / c.value;
  equations.a20 = inductor_voltage(rhs[0]) / l.value;
  equations.a21 = inductor_voltage(rhs[1]) / l.value;
  equations.a22 = inductor_voltage(rhs[2]) / l.value;

  if (c.initial) {
    equations.Uc0 = *c.initial;
  } else {
    // First node minus second, as Uc is counted: 5 V and 2 V give 3 V.
    for (const Netlist::NodeVoltage& given : netlist.node_voltages) {
      if (given.node == c.node1) equations.Uc0 += given.value;
      if (given.node == c.node2) equations.Uc0 -= given.value;
    }
  }
  equations.iL0 = l.initial.value_or(0);
  equations.tk = netlist.tstop;
  // The result points at elements of the netlist, so the netlist must stay alive and unchanged
  // while those pointers are used.
  return equations;
}

}  // namespace transient

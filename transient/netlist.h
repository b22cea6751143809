// A circuit as a SPICE netlist, in the subset that a circuit of one capacitor and one inductor
// needs: a title line; elements "Rname n1 n2 value", "Cname n1 n2 value [IC=v]",
// "Lname n1 n2 value [IC=i]", "Vname n1 n2 [DC] value", "Iname n1 n2 [DC] value"; node names of
// letters and digits, "0" or "gnd" the reference; values with SPICE's suffixes (f p n u m k meg
// g t, and mil), case-insensitive, unit letters after them ignored ("10uF", "1.5kOhm"); "*"
// comment lines, ";" comments to the end of a line, "+" continuation lines; the cards
// ".ic v(n)=value ...", ".tran tstep tstop [tstart [tmax]] [uic]" and ".end". Anything else is
// told in one line FILE:LINE: ELEMENT: RULE.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data_file.h"

namespace transient {

// What is said of a netlist, in one language (UTF-8), beside the rules of every data file. "{1}",
// "{2}" stand for the values named beside them.
struct NetlistTexts {
  shell::DataFileTexts file{};  // the rules every data file shares
  std::string_view element_line;      // the element's name: what follows it
  std::string_view source_line;       // the source's name
  std::string_view unknown_element;   // (the element is the field)
  std::string_view unknown_card;      // (the card is the field)
  std::string_view node_name;         // the word
  std::string_view not_a_value;       // the word
  std::string_view not_above_zero;    // (the element is the field)
  std::string_view initial_value;     // the word
  std::string_view ic_card;           // the word
  std::string_view no_such_node;      // the node
  std::string_view tran_card;         // (the card is the field)
  std::string_view no_tran;           // (".tran" is the field)
  std::string_view continuation;      // a "+" line with nothing to continue
  std::string_view too_many;          // the most elements
  std::string_view second_capacitor;  // the first one, its line
  std::string_view second_inductor;   // the first one, its line
  std::string_view no_capacitor;
  std::string_view no_inductor;
  std::string_view capacitor;        // the field of no_capacitor
  std::string_view inductor;         // the field of no_inductor
  std::string_view one_connection;   // the node
  std::string_view not_connected;    // the elements of the part
  std::string_view capacitor_loop;   // the elements of the loop
  std::string_view inductor_cutset;  // the elements of the cutset
  std::string_view voltage_loop;     // the elements of the loop
  std::string_view current_cutset;   // the elements of the cutset
  std::string_view beyond_limit;     // the value, the limit (the coefficient is the field)
  std::string_view duration_zero;    // (tk is the field)
  std::string_view all_four_zero;    // (a11, a12, a21, a22 are the field)
  // The circuit file printed for --format=circuit: its comment lines.
  std::string_view circuit_header;    // the netlist's name, its title
  std::string_view circuit_elements;  // the capacitor, its nodes, the inductor, its nodes
  std::string_view circuit_rounded;   // the values rounded, each with its value in full
};

// More elements than a circuit of two state variables needs are refused: the equations are solved
// in a dense matrix.
inline constexpr std::size_t kMaxNetlistElements = 100;

enum class ElementKind { kResistor, kCapacitor, kInductor, kVoltageSource, kCurrentSource };

struct NetlistElement {
  ElementKind kind = ElementKind::kResistor;
  std::string name;  // as written
  int line = 0;      // where it starts
  int node1 = 0;     // indices into Netlist::nodes; 0 is the reference
  int node2 = 0;
  double value = 0;
  std::optional<double> initial;  // IC= of a capacitor or an inductor
};

struct Netlist {
  std::string title;
  std::vector<std::string> nodes = {"0"};  // lower case; "gnd" is "0"
  std::vector<NetlistElement> elements;    // in the order of the file
  // .ic v(node)=value, by node index.
  struct NodeVoltage {
    int node = 0;
    double value = 0;
    int line = 0;
  };
  std::vector<NodeVoltage> node_voltages;
  std::optional<double> tstop;  // of .tran
  int tran_line = 0;
  int last_line = 0;  // the last line read (.end or the end of the file)
};

// The netlist of the text; throws shell::DataFileError for a line it does not read.
Netlist ReadNetlist(std::string_view text, const NetlistTexts& texts);

// A SPICE value: a number, a suffix, unit letters ("4.7uF", "1meg", "2.2e3"); nullopt otherwise.
std::optional<double> SpiceValue(std::string_view word);

}  // namespace transient

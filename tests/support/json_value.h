// A small JSON reader for tests that look at the screen dumps of the programs (--dump=FILE).
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace test_support {

struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue>;
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

  bool is_object() const { return std::holds_alternative<Object>(value); }
  bool has(const std::string& key) const { return is_object() && object().count(key) != 0; }
  const Object& object() const { return std::get<Object>(value); }
  const Array& array() const { return std::get<Array>(value); }
  const std::string& string() const { return std::get<std::string>(value); }
  double number() const { return std::get<double>(value); }
  bool boolean() const { return std::get<bool>(value); }
  const JsonValue& operator[](const std::string& key) const { return object().at(key); }
  const JsonValue& operator[](std::size_t index) const { return array().at(index); }
};

// Parses one JSON document; throws std::invalid_argument when it is not valid JSON.
JsonValue parse_json(std::string_view text);

}  // namespace test_support

// A minimal JSON reader for tests: enough for the runner's state dumps.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testjson {

// A parsed JSON node: kind says which member holds the content; a Null node leaves them all empty.
struct Value {
  enum Kind { Null, Number, String, Array, Object } kind = Null;
  double number = 0;
  std::string text;
  std::vector<Value> items;
  std::map<std::string, Value> fields;

  // Dotted path with array indexes: "player.x", "lifts.0.kind".
  const Value& at(const std::string& path) const {
    // Walks the path one dot-separated part at a time: an Array node reads the part as an index
    // with stoul, any other node looks it up as a field name, so "lifts.0.kind" goes
    // fields["lifts"], items[0], fields["kind"]; a missing part throws out_of_range.
    const Value* v = this;
    size_t start = 0;
    while (start <= path.size()) {
      size_t dot = path.find('.', start);
      std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      if (v->kind == Array) {
        size_t i = std::stoul(part);
        if (i >= v->items.size()) throw std::out_of_range("json index " + path);
        v = &v->items[i];
      } else {
        auto it = v->fields.find(part);
        if (it == v->fields.end()) throw std::out_of_range("json field " + path);
        v = &it->second;
      }
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return *v;
  }
  double num(const std::string& path) const { return at(path).number; }
  // Truncates toward zero, so 3.9 gives 3; num and str return the empty default when the node is
  // of another kind.
  int integer(const std::string& path) const { return static_cast<int>(at(path).number); }
  const std::string& str(const std::string& path) const { return at(path).text; }
  bool has(const std::string& path) const {
    // Catching std::exception also counts a non-numeric array index (stoul's invalid_argument) as
    // absent.
    try { at(path); return true; } catch (const std::exception&) { return false; }
  }
};

class Parser {
 public:
  // Keeps a reference to s, which must outlive the parser.
  explicit Parser(const std::string& s) : s_(s) {}
  Value parse() {
    Value v = value();
    // Trailing text after the value is left unread, not rejected.
    ws();
    return v;
  }

 private:
  void ws() { while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_; }
  // Gives '\0' at the end of input, which value() then fails to read as a number and throws.
  char peek() { ws(); return p_ < s_.size() ? s_[p_] : '\0'; }
  void expect(char c) {
    if (peek() != c) throw std::runtime_error(std::string("json: expected ") + c + " at " + std::to_string(p_));
    ++p_;
  }
  Value value() {
    char c = peek();
    Value v;
    if (c == '{') {
      v.kind = Value::Object;
      ++p_;
      if (peek() == '}') { ++p_; return v; }
      for (;;) {
        std::string key = string();
        expect(':');
        // A repeated key overwrites the earlier value.
        v.fields[key] = value();
        if (peek() == ',') { ++p_; continue; }
        expect('}');
        return v;
      }
    }
    if (c == '[') {
      v.kind = Value::Array;
      ++p_;
      if (peek() == ']') { ++p_; return v; }
      for (;;) {
        v.items.push_back(value());
        if (peek() == ',') { ++p_; continue; }
        expect(']');
        return v;
      }
    }
    if (c == '"') {
      v.kind = Value::String;
      v.text = string();
      return v;
    }
    // Null keeps the default kind; any other start is read by strtod, and p_ advances by the
    // characters it consumed.
    if (s_.compare(p_, 4, "null") == 0) { p_ += 4; return v; }
    v.kind = Value::Number;
    const char* start = s_.c_str() + p_;
    char* end = nullptr;
    v.number = std::strtod(start, &end);
    if (end == start) throw std::runtime_error("json: bad value at " + std::to_string(p_));
    p_ += static_cast<size_t>(end - start);
    return v;
  }
  std::string string() {
    expect('"');
    std::string out;
    while (p_ < s_.size() && s_[p_] != '"') {
      if (s_[p_] == '\\' && p_ + 1 < s_.size()) {
        ++p_;
        if (s_[p_] == 'u') { out += '?'; p_ += 4; }
        else out += s_[p_];
        ++p_;
      } else {
        out += s_[p_++];
      }
    }
    ++p_;
    return out;
  }
  const std::string& s_;
  size_t p_ = 0;
};

inline Value parse(const std::string& text) { return Parser(text).parse(); }

}  // namespace testjson

/*
 * Turns the body of a service answer into one of the response structs. ReadResponse repairs the
 * text, parses it and checks that it is an object, then passes a Reader to the ReadMembers
 * overload that fits the struct. The Reader and ReadResponse share one error string, and a
 * non-empty string after the members are read is what makes the call fail. The caller's struct is
 * assigned only after the last check.
 */
#include "sdk/services/analytics/korvalytics_models.h"

#include <cmath>
#include <limits>

namespace korval {
namespace {

// Keeps references to the tree and the error text, so both must outlive it. The error must start
// out empty, because Wrong writes only into an empty one.
class Reader {
 public:
  Reader(const EventData& json, std::string& error) : json_(json), error_(error) {}

  void Text(const char* name, OptionalText& out) {
    const EventData* v = Member(name);
    if (!v) return;
    if (!v->is_string()) return Wrong(name, "a text");
    out = v->get<std::string>();
  }
  void Bool(const char* name, bool& out) {
    const EventData* v = Member(name);
    if (!v) return;
    if (!v->is_boolean()) return Wrong(name, "true or false");
    out = v->get<bool>();
  }
  void Int32(const char* name, int32_t& out) {
    const EventData* v = Member(name);
    if (!v) return;
    // is_number_integer is true for unsigned numbers too. Those are compared as uint64_t, since
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (v->is_number_integer()) {
      if (v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                  : v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                        v->get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
        out = int32_t(v->get<int64_t>());
        return;
      }
    } else if (v->is_number_float()) {
      const double d = v->get<double>();
      // A float is accepted when it has no fraction: 3.0 gives 3, while 3.5 is refused.
      if (std::trunc(d) == d && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()) {
        out = int32_t(d);
        return;
      }
    }
    Wrong(name, "a 32-bit whole number");
  }
  void Object(const char* name, std::optional<EventData>& out) {
    const EventData* v = Member(name);
    if (!v) return;
    if (!v->is_object()) return Wrong(name, "an object");
    out = Normalised(*v);
  }

 private:
  // The member, or null when it is missing or null (both keep the default).
  const EventData* Member(const char* name) {
    auto it = json_.find(name);
    return it == json_.end() || it->is_null() ? nullptr : &*it;
  }
  void Wrong(const char* name, const char* expected) {
    // Reading goes on after a fault, so the first one is kept and later ones are dropped.
    if (error_.empty()) error_ = std::string("member \"") + name + "\" is not " + expected;
  }
  // Whole numbers as 64-bit integers where they fit, else as doubles.
  static EventData Normalised(const EventData& v) {
    if (v.is_number_unsigned()) {
      const uint64_t u = v.get<uint64_t>();
      // 9223372036854775807 stays an integer; 9223372036854775808 no longer fits and becomes a
      // double.
      return u <= uint64_t(std::numeric_limits<int64_t>::max()) ? EventData(int64_t(u)) : EventData(double(u));
    }
    if (v.is_structured()) {
      // Starting from a typed container keeps an empty object or array from turning into null.
      EventData out = v.is_object() ? EventData::object() : EventData::array();
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (v.is_object()) out[it.key()] = Normalised(it.value());
        else out.push_back(Normalised(it.value()));
      }
      return out;
    }
    return v;
  }

  const EventData& json_;
  std::string& error_;
};

// The attribution and custom-event answers have no overload of their own and bind to this one
// through their base.
void ReadMembers(Reader& r, KorvalyticsResponse& m) { r.Text("error", m.Error); }

void ReadMembers(Reader& r, KorvalyticsResponseNewSession& m) {
  // The cast selects the base overload; without it this function would call itself without end.
  ReadMembers(r, static_cast<KorvalyticsResponse&>(m));
  r.Text("gaid", m.GaID);
  r.Text("buid", m.BuID);
  r.Text("deid", m.DeID);
  r.Text("geid", m.GeID);
  r.Text("seid", m.SeID);
  r.Int32("seno", m.SeNo);
}

void ReadMembers(Reader& r, KorvalyticsResponseHandleRemoteConfig& m) {
  ReadMembers(r, static_cast<KorvalyticsResponse&>(m));
  r.Bool("t", m.T);
  r.Text("exid", m.ExID);
  r.Text("exidx", m.ExIDX);
  r.Object("rc", m.Rc);
}

}  // namespace

template <class T>
bool ReadResponse(std::string_view body, T& out, std::string& error) {
  error.clear();
  const std::string text = ReplaceInvalidUtf8(body);
  bool tooDeep = false;
  const EventData json = ParseJson(text, &tooDeep);
  // Tested before is_discarded, because a tree refused for its depth is discarded as well.
  if (tooDeep) {
    error = "the answer nests deeper than " + std::to_string(kMaxNesting) + " levels";
    return false;
  }
  if (json.is_discarded()) {
    error = text.empty() ? "the answer is empty" : "the answer is not JSON";
    return false;
  }
  if (!json.is_object()) {
    error = "the answer is not a JSON object";
    return false;
  }
  // Filled apart from `out`, so a failed read leaves the caller's struct as it was.
  T read;
  Reader reader(json, error);
  ReadMembers(reader, read);
  if (!error.empty()) return false;
  if (read.Error && !read.Error->empty()) {
    error = "the service answered with an error: " + *read.Error;
    return false;
  }
  out = std::move(read);
  return true;
}

// The template's body is visible only in this source file, so a new answer type needs its own line
// here or its callers will not link.
template bool ReadResponse(std::string_view, KorvalyticsResponseNewSession&, std::string&);
template bool ReadResponse(std::string_view, KorvalyticsResponseHandleRemoteConfig&, std::string&);
template bool ReadResponse(std::string_view, KorvalyticsResponseHandleAttribution&, std::string&);
template bool ReadResponse(std::string_view, KorvalyticsResponseCustomEvent&, std::string&);

}  // namespace korval

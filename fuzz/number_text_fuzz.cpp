// The number parsers on any text: whatever they accept is a finite number
// whose text forms they accept again. The scientific form is a fixed point
// (the form of the number read back is the same form); the fixed form is
// one from its first reading on, as "-0.00" (a tiny negative) reads as 0.
// The report rows' forms of fixed width write the characters of the fixed
// form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numbers/in_place_number_text.h"
#include "numbers/number_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckRealForm(const std::string& form) {
  const Parsed<Real> back = ParseReal(form);
  Check(back.Ok());
  Check(std::isfinite(back.Value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const Parsed<Real> real = ParseReal(text);
  if (real.Ok()) {
    Check(std::isfinite(real.Value));
    const std::string scientific = ScientificText(real.Value);
    CheckRealForm(scientific);
    Check(ScientificText(ParseReal(scientific).Value) == scientific);
    CheckRealForm(FixedText(real.Value, 8, 2));
    const std::string fixed = FixedText(ParseReal(FixedText(real.Value, 8, 2)).Value, 8, 2);
    Check(FixedText(ParseReal(fixed).Value, 8, 2) == fixed);
    char row[8 + kNumberTextRoom];
    Check(std::string_view(row, PutFixedText<2, 8>(row, real.Value)) ==
          FixedText(real.Value, 8, 2));
    Check(std::string_view(row, PutFixedText<1, 6>(row, real.Value)) ==
          FixedText(real.Value, 6, 1));
  } else {
    Check(real.Value == 0);
    Check(real.ErrorPosition >= 1 && static_cast<std::size_t>(real.ErrorPosition) <= size + 1);
  }

  const Parsed<std::int32_t> integer = ParseInteger(text);
  if (integer.Ok()) {
    const Parsed<std::int32_t> back = ParseInteger(IntegerText(integer.Value, 1));
    Check(back.Ok() && back.Value == integer.Value);
  } else {
    Check(integer.Value == 0);
  }
  return 0;
}

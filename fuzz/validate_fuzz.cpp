// ID card and bank card numbers as typed or pasted.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.hpp"
#include "tools/validate/bank_card.hpp"
#include "tools/validate/id_card.hpp"

using tallyfold::fuzz::require;

// Validates an ID card text and a bank card text independently, then feeds each normalised number
// back to its own validator, which must accept it again. A refused text is skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string idText = input.ConsumeRandomLengthString();
  const std::string cardText = input.ConsumeRemainingBytesAsString();

  const tallyfold::Result<tallyfold::IdCheck> id = tallyfold::validateIdCard(idText);
  if (id) {
    // The region is the first six characters of the normalised ID, not of the text as typed.
    require(id->id.size() == 18 && id->region == id->id.substr(0, 6), "a valid ID has 18 characters");
    require(tallyfold::validateIdCard(id->id).ok(), "a normalised valid ID stays valid");
  }

  const tallyfold::Result<tallyfold::CardCheck> card = tallyfold::validateBankCard(cardText);
  if (card) {
    // The length must describe the normalised number, so characters dropped from the typed text do
    // not count.
    require(card->length == static_cast<int>(card->number.size()) && card->length >= 12 && card->length <= 19,
            "a valid card has 12 to 19 digits");
    require(tallyfold::validateBankCard(card->number).ok(), "the digits of a valid card stay valid");
  }
  return 0;
}

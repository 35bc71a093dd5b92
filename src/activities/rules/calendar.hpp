#pragma once

#include <string>

namespace stillpeak {

class DateTime;

// The 1st to 3rd and the 15th to 17th.
bool IsMerchantDay(DateTime now);
// The 6th to 8th and the 20th to 22nd.
bool IsGiftPackDay(DateTime now);

// Starts the claim keys of the present third of the month. New periods begin on the 1st, 9th and 20th.
std::string PeriodKey(DateTime now);

// The ascension's name with the dates of its present window, or else of the next.
std::string AscensionLabel(DateTime now);

}  // namespace stillpeak

// The wording of what keeps a plant from its dates: a companion file that
// does not read, a calendar that cannot date the plan. Code page 866, "~"
// around the parts drawn highlighted, as the error box shows them.
#pragma once

#include "companion/companion_json.h"
#include "dates/plant_calendar.h"
#include "messages/failure_texts.h"

ErrorTexts CompanionTexts(const CompanionProblem& problem);
ErrorTexts DatingTexts(DatingProblem problem);

// The box after a calculation that the user stopped: " РАСЧЕТ ПРЕРВАН ",
// "Расчет прерван, отчет не записан:", "файл <name> остался прежним." and,
// after the repair calculation, "Наработка аппаратов не изменилась."; Ok
// (also Enter and Esc) closes it.
#pragma once

#include <string_view>

#include "tui/application.h"

void TellCalculationStopped(tui::Application& app, std::string_view reportName, bool runHours);

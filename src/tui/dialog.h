// A modal dialog: a grey window with a double frame while active and a single
// one otherwise, its title centred, a close control, not resizable. Esc, the
// close control and command Cancel end its modal run with Cancel; command
// Ok ends it with Ok. Its data controls are filled from and read into a
// transfer record in insertion order.
#pragma once

#include <string>

#include "tui/transfer_data.h"
#include "tui/window.h"

namespace tui {

class Dialog : public Window {
 public:
  Dialog(Rect bounds, std::string title);

  // Fills the data controls in insertion order; the record must have one
  // field of the right kind per data control (std::invalid_argument if not).
  void SetData(const TransferData& data);
  TransferData GetData() const;

  void HandleEvent(Event& event) override;

 protected:
  FrameColors Colors() const override;
  void OnCloseControl(Event& event) override;
};

}  // namespace tui

// A modal dialog: a grey window with a double frame while active and a single
// one otherwise, its title centred, a close control, not resizable. Esc, the
// close control and command Cancel end its modal run with Cancel; command
// Ok ends it with Ok. Its data controls are filled from and read into a
// transfer record in insertion order. It runs in the help context Dialog;
// its help topic names the part of the help that F1 opens (none: the
// program's choice).
#pragma once

#include <string>
#include <utility>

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

  const std::string& HelpTopic() const { return helpTopic_; }
  void SetHelpTopic(std::string topic) { helpTopic_ = std::move(topic); }

  void HandleEvent(Event& event) override;

 protected:
  FrameColors Colors() const override;
  void OnCloseControl(Event& event) override;

 private:
  std::string helpTopic_;
};

}  // namespace tui

/*
 * Adds to Window a fixed size, the dialog colours, record transfer and the ways a modal run ends.
 * SetData and GetData walk the children in the same order, so a record read from a dialog fits it
 * again while its data controls stay the same. HandleEvent ends the run through EndModal.
 */
#include "tui/dialog.h"

#include <stdexcept>

#include "tui/palette.h"

namespace tui {

Dialog::Dialog(Rect bounds, std::string title) : Window(bounds, std::move(title), 0) {
  SetResizable(false);
  SetHelpContext(Context::Dialog);
}

Window::FrameColors Dialog::Colors() const {
  return {Palette::DialogFrame, Palette::DialogActiveFrame, Palette::DialogTitle,
          Palette::DialogIcons, Palette::DialogInterior};
}

void Dialog::SetData(const TransferData& data) {
  std::size_t field = 0;
  for (const auto& child : Children()) {
    if (!child->HoldsData()) continue;
    // Checked while filling: with two fields and three data controls, the first two are already
    // set when this throws.
    if (field == data.size()) throw std::invalid_argument("transfer record has too few fields");
    child->SetTransferValue(data[field++]);
  }
  if (field != data.size()) throw std::invalid_argument("transfer record has too many fields");
}

TransferData Dialog::GetData() const {
  TransferData data;
  for (const auto& child : Children()) {
    if (child->HoldsData()) data.push_back(child->TransferValue());
  }
  return data;
}

void Dialog::OnCloseControl(Event& event) { event = Event::CommandEvent(Cmd::Cancel, this); }

void Dialog::HandleEvent(Event& event) {
  // Window goes first, so only an Esc or command still in the event afterwards ends the run.
  Window::HandleEvent(event);
  if (event.Kind == EventKind::Key && event.Key == Key::Esc) {
    EndModal(Cmd::Cancel);
    event.Clear();
  } else if (event.Kind == EventKind::Command &&
             (event.Cmd == Cmd::Ok || event.Cmd == Cmd::Cancel || event.Cmd == Cmd::Close)) {
    EndModal(event.Cmd == Cmd::Ok ? Cmd::Ok : Cmd::Cancel);
    event.Clear();
  }
}

}  // namespace tui

#pragma once
// A second info screen built like the info overlay: the same option rows,
// toggles, input, credits and closing, with its rows drawn (labels on the
// left, the current values beside them, the row under the pointer
// highlighted), eight lines of its own credits on the right, and a classic
// row that chooses the main level set. Nothing in the game opens it.
#include "frontend/info_overlay.h"

class NEW_INFO : public InfoKind<NEW_INFO, InfoOptionsScreen> {
 public:
  static constexpr const char* kName = "NEW_INFO";
  void Draw() override;

 protected:
  const CreditText& Credits() const override;
  void ClassicRoutine() override;
  const char* FootballBackdrop() const override { return "OXA\\OxaBackdrop.png"; }
};

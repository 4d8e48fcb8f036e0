// GUIMoney: the money display. Game money shows as gold (amount / 10000),
// silver (amount / 100 mod 100) and bronze (amount mod 100), each a number
// beside its coin picture, the parts equal to 0 hidden on request (bronze
// stays when all are 0); premium money shows one number of hundredths beside
// its own picture. Price frames and store buttons show it. This is the least
// display those need; the full control of the standard controls replaces
// it. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class GUIMoney : public GUIFrame {
public:
    enum Part { Gold = 0, Silver = 1, Bronze = 2, Real = 3 };

    static std::shared_ptr<GUIMoney> createMoneyWithSize(bool largeFont, bool,
                                                         std::function<void()> callback);

    explicit GUIMoney(bool largeFont) : largeFont_(largeFont) {}
    void init_construct() override;

    void setMoney(int amount, bool hideZeroParts);
    // Premium money in hundredths, shown as they are.
    void setReal(int hundredths);
    void setIsAutosize(bool on);
    bool getIsAutosize() const { return autosize_; }

    // The number a part shows; empty when the part is hidden.
    std::string getPartText(Part part) const;

private:
    void show_(Part part, std::string const& text);

    bool largeFont_;
    bool autosize_ = false;
    std::array<std::shared_ptr<GUILabel>, 4> labels_;
    std::array<std::shared_ptr<GUISprite>, 4> icons_;
};

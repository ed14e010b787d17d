#pragma once
/// CurrencyBar: what the records need of the currency bar on screen. The bar component registers
/// itself while its scene is alive; records refresh it after a currency change.

#include <cstdint>

namespace save {

class CurrencyBar {
public:
    virtual ~CurrencyBar() = default;
    virtual void SetRubyCnt(int count) = 0;
    /// Shows the gold; true when it is above the cap (the bar then shows the cap message).
    virtual bool SetGoldCnt(std::int64_t count) = 0;
    virtual void SetADCoinCnt(int count) = 0;

    /// The bar of the current screen, or none.
    static inline CurrencyBar* instance = nullptr;
};

} // namespace save

#pragma once

namespace campaign {
/// The chapter map's and the battle results' components.
void RegisterCampaignComponents();
} // namespace campaign

// The player's account with the runner's back end. There is no such back end, so only the device's id is ever filled
// in.
#pragma once

#include <cstdint>
#include <string>

#include "game/runner_platform/config/secure_value.h"

namespace runner {

struct AccountData {
    std::string SocialId;
    std::string DeviceUid;
    int64_t UserId = -1;
    int64_t DeviceId = -1;
    int64_t PlayerSaveId = -1;
    std::string Email;

    void MapFields(FieldMapper& field) {
        field("socialId", SocialId);
        field("deviceUid", DeviceUid);
        field("userId", UserId);
        field("deviceId", DeviceId);
        field("playerSaveId", PlayerSaveId);
        field("email", Email);
    }
};

struct Coupon {
    SecureValue<int64_t> RDCStamp = -1;
    SecureValue<int64_t> couponValue = -1;

    void MapFields(FieldMapper& field) {
        field("rdcStamp", RDCStamp);
        field("couponValue", couponValue);
    }
};

}  // namespace runner

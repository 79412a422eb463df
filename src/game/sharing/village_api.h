// The calls of the village service: `VisitUpdateView::Instance().update(owner)`.
#pragma once

#include <string>

#include "game/sharing/village_records.h"

// The categories are 0 for trending, 1 for the most liked, and any other for the top. Pages count from 1.
class VisitDataWithCate : public SingleTonApi<VisitDataWithCate, ListVisiting> {
public:
    static constexpr int kPageSize = 50;

    void getData(int typeCate, int page, const std::string& userId, Callback callBack);
};

class VisitDataSearchWithCate : public SingleTonApi<VisitDataSearchWithCate, ListVisiting> {
public:
    void getData(const std::string& keySearch, int typeCate, int page, Callback callBack);
};

class VisitDataAll : public SingleTonApi<VisitDataAll, DataAllVisitReApi> {
public:
    void getData(Callback callBack);
};

class VisitGetLikeView : public SingleTonApi<VisitGetLikeView, VisitGetLikeViewResult> {
public:
    void getInfo(const std::string& userid, Callback callBack);
};

class VisitPushData : public SingleTonApi<VisitPushData, ApiResultOb> {
public:
    // Uploads the current world, with the picture at that path if one is given.
    void PushData(const std::string& name, const std::string& pathFileAvatar, Callback callBack);
};

// In these two, `userid` is the village's owner.
class VisitUpdateLike : public SingleTonApi<VisitUpdateLike, ApiResultOb> {
public:
    void update(const std::string& userid, const std::string& otherId, Callback callBack);
};

class VisitUpdateView : public SingleTonApi<VisitUpdateView, ApiResultOb> {
public:
    void update(const std::string& userid, Callback callBack = nullptr);
};

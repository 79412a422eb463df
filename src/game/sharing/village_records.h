// What the village service answers. A refusal comes without its `data`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/sharing/web/base_api.h"

// One shared village. `avatar` and `file` are the addresses of its picture and its archive; `savepoint` is "x,y,z".
struct PlayerVisit {
    std::string userid;
    std::string name;
    std::string platform;
    std::string country;
    int like = 0;
    bool status_like = false;
    int view = 0;
    int score = 0;
    std::string avatar;
    // "0,-1000000,0" if the sender had no save point stored, so a reader has to expect that
    // height.
    std::string savepoint;
    std::string file;

    // The quoted names are the service's own: a member can be renamed freely, its key cannot. A
    // new member also needs a line here, or it keeps its default.
    void MapFields(FieldMapper& field) {
        field("userid", userid);
        field("name", name);
        field("platform", platform);
        field("country", country);
        field("like", like);
        field("status_like", status_like);
        field("view", view);
        field("score", score);
        field("avatar", avatar);
        field("savepoint", savepoint);
        field("file", file);
    }
};

struct ListVisiting : ApiResultOb {
    int total_page = 0;
    // Optional, so that a refusal can be told from a page that holds no villages.
    std::optional<std::vector<PlayerVisit>> data;

    void MapFields(FieldMapper& field) {
        // This hides the base's version, so without the call the common fields of the answer would
        // not be mapped.
        ApiResultOb::MapFields(field);
        field("total_page", total_page);
        field("data", data);
    }
};

struct DataLikeView {
    int like = 0;
    int view = 0;

    void MapFields(FieldMapper& field) {
        field("like", like);
        field("view", view);
    }
};

struct VisitGetLikeViewResult : ApiResultOb {
    // Has to be tested before use, as UIProfile::UpdateLikes does.
    std::optional<DataLikeView> data;

    void MapFields(FieldMapper& field) {
        ApiResultOb::MapFields(field);
        field("data", data);
    }
};

// The same three categories that the paged calls fetch one at a time.
struct DataAllVisit {
    std::vector<PlayerVisit> trend;
    std::vector<PlayerVisit> top;
    std::vector<PlayerVisit> like;

    void MapFields(FieldMapper& field) {
        field("trend", trend);
        field("top", top);
        field("like", like);
    }
};

struct DataAllVisitReApi : ApiResultOb {
    std::optional<DataAllVisit> data;

    void MapFields(FieldMapper& field) {
        ApiResultOb::MapFields(field);
        field("data", data);
    }
};

// Answers of the maker's web API for features that this game does not have: gift codes, installs and raids.
#pragma once

#include <string>
#include <vector>

#include "game/sharing/web/base_api.h"

// MapFields is inherited, so such an answer is read as its message and status alone.
struct LogInstallOb : ApiResultOb {};

struct GiftCodeRewardOb {
    int amount = 0;
    int type = 0;

    void MapFields(FieldMapper& field) {
        // The strings are the keys in the service's JSON. A member may be renamed, but its string
        // has to stay.
        field("amount", amount);
        field("type", type);
    }
};

struct GiftCodeOb : ApiResultOb {
    std::vector<GiftCodeRewardOb> rewards;

    void RcvReward() const {}

    void MapFields(FieldMapper& field) {
        // MapFields is not virtual, and the one here hides the base's. Without this call message
        // and status would keep their defaults, and each answer would look like a refusal.
        ApiResultOb::MapFields(field);
        field("rewards", rewards);
    }
};

// Goes the usual way of SingleTonApi: check files the callback under an id, and the error that
// comes back reaches Process, which calls it with none and then forgets it.
class GiftCodeAPI : public SingleTonApi<GiftCodeAPI, GiftCodeOb> {
public:
    // There is no address to ask, so this always ends with none.
    void check(std::string_view /*code*/, Callback cb) {
        // For an empty callback NewRequest gives -1, an id under which nothing is filed, so the
        // outcome reaches nobody.
        PostRequest(NewRequest(std::move(cb)), "", HttpBody::Empty(), {});
    }

private:
    // Differs from the base only in leaving out LogFailure, since a failure is the expected end of
    // this call.
    void OnError(int64_t idRequest, const std::string&) override { Process(idRequest, std::nullopt); }
};

// An element of the playerbuilding lists. It is no answer by itself, so it carries no message or
// status.
struct BaseBuildingOb {
    int id = 0;
    int level = 0;
    int levellost = 0;

    void MapFields(FieldMapper& field) {
        field("id", id);
        field("level", level);
        field("levellost", levellost);
    }
};

// Used as it stands in LoginResultOb::listattack, and as the base of EnemyRevengerObj.
struct OtherAttack {
    std::string deviceid;
    std::string name;
    std::string userid;
    int type = 0;

    void MapFields(FieldMapper& field) {
        field("deviceid", deviceid);
        field("name", name);
        field("userid", userid);
        field("type", type);
    }
};

struct LoginResultOb : ApiResultOb {
    int currentcoin = 0;
    int defendwarriorlost = 0;
    int coinlost = 0;
    int attack = 0;
    int world = 0;
    std::vector<BaseBuildingOb> playerbuilding;
    std::vector<OtherAttack> listattack;

    void MapFields(FieldMapper& field) {
        ApiResultOb::MapFields(field);
        field("currentcoin", currentcoin);
        field("defendwarriorlost", defendwarriorlost);
        field("coinlost", coinlost);
        field("attack", attack);
        field("world", world);
        field("playerbuilding", playerbuilding);
        field("listattack", listattack);
    }
};

// An element of GetOtherResultOb::players that is built on an answer record, so each player has a
// message and status besides those of the enclosing answer. Check the outer status to learn
// whether the request succeeded.
struct EnemyObject : LoginResultOb {
    std::string otheruserid;
    std::string otherusername;
    std::string otheruserdeviceid;
    int defendwarrior = 0;
    std::string countrycode;
    int type = 0;

    void MapFields(FieldMapper& field) {
        // Maps the base's fields first, and through it those of ApiResultOb. Each level has to
        // call the one above, or all fields higher up are lost.
        LoginResultOb::MapFields(field);
        field("otheruserid", otheruserid);
        field("otherusername", otherusername);
        field("otheruserdeviceid", otheruserdeviceid);
        field("defendwarrior", defendwarrior);
        field("countrycode", countrycode);
        field("type", type);
    }
};

// Names the player by the deviceid, name and userid of OtherAttack, where EnemyObject has
// otheruserdeviceid, otherusername and otheruserid. The two are therefore not interchangeable,
// although many other fields agree.
struct EnemyRevengerObj : OtherAttack {
    int attack = 0;
    int coin = 0;
    int world = 0;
    std::string countrycode;
    int defendwarrior = 0;
    std::vector<BaseBuildingOb> playerbuilding;

    void MapFields(FieldMapper& field) {
        OtherAttack::MapFields(field);
        field("attack", attack);
        field("coin", coin);
        field("world", world);
        field("countrycode", countrycode);
        field("defendwarrior", defendwarrior);
        field("playerbuilding", playerbuilding);
    }
};

// Maps a status of its own instead of deriving from ApiResultOb, so a message in the answer is not
// kept.
struct GetListRevengeResult {
    std::vector<EnemyRevengerObj> listattack;
    int status = 0;

    void MapFields(FieldMapper& field) {
        field("listattack", listattack);
        field("status", status);
    }
};

struct GetOtherResultOb : ApiResultOb {
    std::vector<EnemyObject> players;

    void MapFields(FieldMapper& field) {
        ApiResultOb::MapFields(field);
        field("players", players);
    }
};

/*
 * Builds the people: a villager, and ten citizens who each come from a row of a table.
 * PeopleTemplates pairs every template name with a builder, which gets an empty root and fills it.
 * A builder adds the behaviour first, then the body that can be tapped and bumped into, then the
 * figure and its animation, and stores references to the parts in the behaviour. AddVillagerFigure
 * stands apart so that other code can use the figure alone.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/text/world_text.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/figure/figure_template.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/roaming/ai_person.h"
#include "game/creatures/roaming/animation_controller.h"
#include "game/creatures/roaming/roamer_template.h"
#include "game/creatures/roaming/skin_npc.h"
#include "game/village/catalogue/equipment_data.h"
#include "game/world/props/world_label.h"

namespace {

constexpr Vec3 kPersonSize{0.65f, 1.75f, 0.65f};
constexpr int kVillagerLooks = 6;
constexpr const char* kClips = "Clips/People";

// How each looks until the city dresses it anew. Those who come to the village stay like this.
struct Citizen {
    const char* name;
    const char* voice;
    // A row that stops early leaves the rest at 0: Daisy has no bag, and the last row has nothing
    // but a name and a voice.
    int hat = 0, clothes = 0, shoes = 0, bag = 0;  // without clothes, it is the Plonko
};

// The position in this table is the number from which the template name is made, so moving a row
// gives that number to somebody else.
constexpr Citizen kCitizens[] = {
    {"Sam", "villager_hello_1", 1, 48, 60, 70},     {"Daisy", "villager_hello_2", 2, 46, 60},
    {"Barney", "villager_hello_0", 23, 45, 61},     {"Marina", "villager_laugh_2", 3, 47, 60, 71},
    {"Hank", "villager_chatter_0", 24, 45, 61, 72}, {"Juno", "villager_chatter_2", 4, 48, 63},
    {"Ember", "villager_laugh_1", 23, 49, 61},      {"Merrick", "villager_hum_0", 28, 51, 62},
    {"Pip", "villager_chatter_1", 26, 46, 61, 73},  {"Plonko", "plonko"},
};

void BuildVillager(Object& root) {
    auto& villager = root.Add<AiPerson>();
    AddRoamerBody(villager, kPersonSize, "villager_hello_1");
    AddVillagerFigure(root).Add<AnimationPlayer>(kClips, "Idle");
    // Added after the figure, because the controller gathers the animation players beneath the
    // root when it is created.
    villager.anim = root.Add<AnimationController>();
    villager.greetings = {"Wave", "Bow", "Cheer"};
}

void AddNameTag(AINpc& person, const char* name) {
    Object& tag = person.object.AddChild("PlayerInfo", kUp * 2.4f);
    person.playerInfo = tag;
    person.nameText =
        tag.AddChild("Name", {-0.2f, 0, 0}).Add<ui::WorldText>(theme::Outlined.Sized(0.26f).Aligned(ui::Left), name);
    Object& picture = tag.AddChild("Avatar", {-0.42f, 0, 0});
    picture.SetLocalScale(0.36f);
    // The picture stays empty here. Clothe or BuildCitizen sets its sprite, so the tag has to be
    // added before either does.
    person.avatar = picture.Add<SpriteRenderer>();
    auto& label = tag.Add<WorldLabel>();
    label.text = person.nameText;
    label.companions = {person.avatar};
}

void Clothe(AINpc& person, Object& figure, const Citizen& citizen) {
    const EquipmentData& wardrobe = EquipmentData::Packaged();
    PlayerEquip& equip = BuildDressedFigure(figure, /*armed=*/false);
    for (const auto& [type, id] : {std::pair{EquipType::Hat, citizen.hat},
                                   {EquipType::Clothes, citizen.clothes},
                                   {EquipType::Shoes, citizen.shoes},
                                   {EquipType::Bag, citizen.bag}}) {
        equip.SetEquip(type, wardrobe.Find(type, id));
    }
    person.playerEquip = equip;
    // The clothes' icon doubles as the portrait. The result of the search is used unchecked, so
    // the id in the table must be one that the wardrobe knows.
    person.avatar->sprite = wardrobe.Find(EquipType::Clothes, citizen.clothes)->icon();
}

void GiveHabits(AINpc& person) {
    using enum AINpc::AIState;
    // The numbers within a list add up to 100, here 60 + 25 + 15, and should go on doing so when
    // one is changed.
    person.animInfos = {{"Idle", 60}, {"LookAbout", 25}, {"Stretch", 15}};
    person.Next(Idle) = {{Walk, 75}, {Idle, 20}, {Run, 5}};
    person.Next(Walk) = {{Idle, 60}, {Walk, 40}};
    person.Next(Run) = {{Walk, 50}, {Idle, 30}, {Run, 20}};
    // Being hurt leads to running and nothing else. Walking does not lead there, so a run starts
    // from idling or from a hit.
    person.Next(TakeDame) = {{Run}};
    person.Next(Interact) = person.Next(Dead) = {{Idle}};
}

void BuildCitizen(Object& root, const Citizen& citizen) {
    auto& person = root.Add<AINpc>();
    AddRoamerBody(person, kPersonSize, citizen.voice);
    AddNameTag(person, citizen.name);
    GiveHabits(person);

    Object& figure = root.AddChild("Figure");
    // Decides between a ready-made model with a sprite of its own and a figure dressed from the
    // wardrobe.
    person.iPlonko = citizen.clothes == 0;
    if (person.iPlonko) {
        Model::Load("people/plonko")->BuildInto(figure);
        person.avatar->sprite = Resources::Load<Sprite>("sprites/items/Plonko");
    } else {
        Clothe(person, figure, citizen);
    }
    person.anim = figure.Add<Animator>(kClips);
    // Needs the name of every clip in animInfos as well as those of the other states.
    person.anim->AddLayer().States(
        {"Idle", "LookAbout", "Stretch", "Walk", "Run", "Talk", "Kiss", "Clasp", "Hug", "Hit", "Die"});
}

}  // namespace

// Only the first look is built as nodes. All six are handed to SkinNpc as the choices for head,
// body and legs alike.
Object& AddVillagerFigure(Object& root) {
    std::vector<Ref<Model>> looks;
    for (int look = 0; look < kVillagerLooks; ++look)
        looks.push_back(Model::Load(fmt::format("people/villager_{}", look)));
    Object& figure = looks.front()->AddTo(root, "Figure");
    // The result is used unchecked, so the first model must have a node of each name asked for
    // below, with a renderer on it.
    const auto part = [&](std::string_view node) { return figure.FindDescendant(node)->Get<MeshRenderer>(); };

    auto& skin = figure.Add<SkinNpc>();
    skin.head = {part("Head"), part("Hair")};
    skin.body = {part("Body"), part("ArmL"), part("ArmR")};
    skin.leg = {part("LegL"), part("LegR")};
    skin.heads = skin.bodys = skin.legs = looks;
    return figure;
}

std::vector<Template> PeopleTemplates() {
    std::vector<Template> templates{{"cunmin", BuildVillager}};
    for (int number = 0; number < std::ssize(kCitizens); ++number) {
        templates.emplace_back(NpcManager::TemplateName(number),
                               [number](Object& root) { BuildCitizen(root, kCitizens[number]); });
    }
    return templates;
}

/*
 * Turns a world's packaged JSON into a WorldDefinition and finds the biome for a given altitude
 * and moisture. ReadPackaged loads the text, makes one WorldReader for the file's folder, and has
 * it build the terrain generator and then the biomes. The reader looks for pictures, voxels and
 * trees in that folder, and it keeps the noise textures it has loaded, so that steps can share
 * them. Numbers and switches that the file leaves out keep the defaults of the structures they
 * belong to.
 */
#include "game/world/terrain/world_definition.h"

#include <map>

#include "base/json.h"
#include "engine/scene/resources.h"
#include "game/world/terrain/terrain_asset_generator.h"
#include "game/world/terrain/terrain_default_generator.h"

namespace {

// A field keeps its value when the key is missing.
void Read(const Json& json, float& field) { field = json.FloatOr(field); }
void Read(const Json& json, int& field) { field = json.IntOr(field); }
void Read(const Json& json, bool& field) { field = json.BoolOr(field); }
template <class T>
void ReadPair(const Json& json, T& first, T& second) {
    // A pair is written as an array: [0.2, 0.5] sets first to 0.2 and second to 0.5. Both fields
    // must have the same type, since T is deduced from both.
    Read(json[size_t{0}], first);
    Read(json[size_t{1}], second);
}

// Reads what a world's file names beside itself.
class WorldReader {
public:
    // Names are appended to the folder with no separator between, so it must end in a slash or be
    // empty.
    explicit WorldReader(std::string folder) : folder_(std::move(folder)) {}

    // "kind" chooses the generator: "noise", the default, or "painted".
    std::unique_ptr<ColumnPainter> Generator(const Json& json) {
        const std::string kind = json["kind"].TextOr("noise");
        if (kind == "painted") return Painted(json);
        // A misspelt kind stops the load instead of quietly giving a noise world.
        if (kind != "noise") throw std::invalid_argument("no terrain of the kind " + kind);
        return Noisy(json);
    }

    std::unique_ptr<TerrainDefaultGenerator> Noisy(const Json& json) {
        auto generator = std::make_unique<TerrainDefaultGenerator>();
        ReadCommon(json, *generator);
        Read(json["seaDepthMultiplier"], generator->seaDepthMultiplier);
        Read(json["beachWidth"], generator->beachWidth);
        Read(json["addOre"], generator->addOre);
        Read(json["moistureScale"], generator->moistureScale);
        generator->moisture = Noise(json["moisture"]);
        // Steps are appended in the file's order, disabled ones included, so a step's place in the
        // array is also its index in the generator.
        for (const Json& step : json["steps"].Items()) generator->steps.push_back(Step(step));
        return generator;
    }

    // A height map and, for each country, a map of its weight.
    std::unique_ptr<TerrainAssetGenerator> Painted(const Json& json) {
        auto generator = std::make_unique<TerrainAssetGenerator>();
        ReadCommon(json, *generator);
        generator->heights = Picture(json.At("heights").AsText());
        for (const Json& splat : json["splats"].Items()) {
            // A splat holds a whole biome of its own, in the same form as an entry of "biomes"; it
            // is not looked up in that list by name.
            generator->splatSettings.push_back({Picture(splat.At("weights").AsText()), Biome(splat.At("biome"))});
        }
        return generator;
    }

    // Fills the fields that both kinds of generator inherit from ColumnPainter. Shore and bedrock
    // stay names here, while water and lava are loaded at once, because ReadPackaged takes their
    // references from the generator for moreVoxels.
    void ReadCommon(const Json& json, ColumnPainter& generator) const {
        Read(json["maxHeight"], generator.maxHeight);
        Read(json["minHeight"], generator.minHeight);
        Read(json["waterLevel"], generator.waterLevel);
        generator.shoreVoxel = json["shore"].TextOr();
        generator.bedrockVoxel = json["bedrock"].TextOr();
        generator.waterVoxel = Resources::Load<VoxelDefinition>(folder_ + json.At("water").AsText());
        generator.lavaVoxel = Resources::Load<VoxelDefinition>(folder_ + json.At("lava").AsText());
    }

    Bitmap Picture(const std::string& name) const {
        const std::string path = folder_ + name;
        const std::optional<std::string> bytes = Resources::Bytes(path);
        // A missing file and bytes that cannot be decoded both end as an empty optional, so the
        // one check below covers both.
        std::optional<Bitmap> picture = bytes ? Bitmap::DecodeRaster(*bytes) : std::nullopt;
        if (!picture) throw std::runtime_error("no picture at " + path);
        // The move is spelled out because *picture is not a plain local name, and returning it as
        // it stands would copy the bitmap.
        return std::move(*picture);
    }

    // Serves the listed biomes, the default biome and the splats of a painted world. Only the
    // listed ones are searched by zone, so zones have no effect on GetBiome for the other two.
    BiomeDefinition Biome(const Json& json) const {
        BiomeDefinition biome{
            .name = json["name"].TextOr(), .voxelTop = json["top"].TextOr(), .voxelDirt = json["dirt"].TextOr()};
        for (const Json& written : json["zones"].Items()) {
            // The zone is added first and filled in place, so a bound that the file omits keeps
            // the default of BiomeZone.
            BiomeZone& zone = biome.zones.emplace_back();
            ReadPair(written["altitude"], zone.altitudeMin, zone.altitudeMax);
            ReadPair(written["moisture"], zone.moistureMin, zone.moistureMax);
        }
        for (const Json& ore : json["ores"].Items()) biome.ores.push_back(Ore(ore));
        const auto block = [](const std::string& name) { return BlockName(name); };
        ReadScatter(json, "vegetation", biome.vegetation, block);
        ReadScatter(json, "underwaterVegetation", biome.underwaterVegetation, block);
        // Trees differ from plants in that each name leads to a file: "oak" is parsed from
        // Trees/oak.tree in the world's folder. If that file is absent, value() throws and the
        // whole load ends.
        ReadScatter(json, "trees", biome.trees, [this](const std::string& name) {
            return TreeModel::Parse(Resources::Bytes(folder_ + "Trees/" + name + ".tree").value());
        });
        return biome;
    }

private:
    NoiseField Noise(const Json& path) {
        // A step or a moisture entry without a texture is allowed and gets an empty field.
        if (path.IsNull()) return {};
        // try_emplace adds an entry only if the path is new, so a texture named by five steps is
        // loaded once. The path is used as written, without the folder in front.
        auto [entry, isNew] = textures_.try_emplace(path.AsText());
        if (isNew) entry->second = NoiseTools::LoadNoiseTexture(entry->first);
        return entry->second;
    }

    StepData Step(const Json& json) {
        // Only these two are set by name; the other fields start from StepData's defaults, which
        // the reads below replace where the file has a value.
        StepData step{.operation = StepTypeNamed(json.At("operation").AsText()), .noise = Noise(json["texture"])};
        Read(json["enabled"], step.enabled);
        Read(json["frequency"], step.frecuency);
        ReadPair(json["range"], step.noiseRangeMin, step.noiseRangeMax);
        Read(json["octaves"], step.octaves);
        Read(json["persistence"], step.persistence);
        Read(json["lacunarity"], step.lacunarity);
        ReadPair(json["inputs"], step.inputIndex0, step.inputIndex1);
        Read(json["threshold"], step.threshold);
        Read(json["thresholdShift"], step.thresholdShift);
        Read(json["thresholdParam"], step.thresholdParam);
        ReadPair(json["params"], step.param, step.param2);
        ReadPair(json["weights"], step.weight0, step.weight1);
        ReadPair(json["limits"], step.min, step.max);
        return step;
    }

    static BiomeOre Ore(const Json& json) {
        BiomeOre ore{.ore = json["block"].TextOr()};
        ReadPair(json["probability"], ore.probabilityMin, ore.probabilityMax);
        ReadPair(json["depth"], ore.depthMin, ore.depthMax);
        ReadPair(json["size"], ore.veinMinSize, ore.veinMaxSize);
        // Like the pairs above, this is lowest then highest: [2, 5] sets veinsCountMin to 2 and
        // veinsCountMax to 5.
        ReadPair(json["count"], ore.veinsCountMin, ore.veinsCountMax);
        return ore;
    }

    template <class Kind>
    static void ReadScatter(const Json& biome, const std::string& key, Scatter<Kind>& scatter, auto kindNamed) {
        // The key serves twice: for "trees", the density is read from "treesDensity" and the
        // entries from the object "trees".
        Read(biome[key + "Density"], scatter.density);
        for (const auto& [name, share] : biome[key].Members()) {
            // A member such as "oak": 0.25 becomes one entry with the share 0.25. Shares are
            // stored as written and are not scaled to add up to 1.
            scatter.entries.push_back({kindNamed(name), share.AsFloat()});
        }
    }

    std::string folder_;
    // By path as the file gives it. It lives as long as the reader, which is one call of
    // ReadPackaged.
    std::map<std::string, NoiseField> textures_;
};

}  // namespace

WorldDefinition::WorldDefinition() : terrainGenerator(std::make_unique<TerrainDefaultGenerator>()) {}

Ref<WorldDefinition> WorldDefinition::ReadPackaged(const std::string& path) {
    const std::optional<std::string> text = Resources::Text(path);
    // An absent file gives an empty reference, whereas an unknown terrain kind or a missing
    // picture throws.
    if (!text) return {};
    const Json json = Json::Parse(*text);
    // Keeps the text up to and including the last slash: "worlds/a/b.json" gives "worlds/a/".
    // Without a slash, rfind returns npos, adding 1 wraps it to 0, and the folder is empty.
    WorldReader reader(path.substr(0, path.rfind('/') + 1));

    // The extents, the infinite switch, the detail generators and the torch attenuation are not
    // read from the file and keep their defaults.
    Ref<WorldDefinition> world = MakeAsset<WorldDefinition>();
    Read(json["seed"], world->seed);
    world->terrainGenerator = reader.Generator(json["terrain"]);
    // Must follow the line above, which replaces the default generator with the one that has these
    // voxels loaded.
    world->moreVoxels = {world->terrainGenerator->waterVoxel, world->terrainGenerator->lavaVoxel};
    for (const Json& biome : json["biomes"].Items()) world->biomes.push_back(reader.Biome(biome));
    world->defaultBiome = reader.Biome(json["defaultBiome"]);
    return world;
}

// Where zones overlap, the order of the biomes in the file decides. The result refers into this
// definition, so it must not be kept after the definition is gone or its biomes change.
const BiomeDefinition& WorldDefinition::GetBiome(float altitude, float moisture) const {
    for (const BiomeDefinition& biome : biomes) {
        for (const BiomeZone& zone : biome.zones) {
            if (zone.Contains(altitude, moisture)) return biome;
        }
    }
    return defaultBiome;
}

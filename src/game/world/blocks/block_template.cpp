/*
 * Gives a variant of a kind definitions of its own, changed in id, name and pose, and plays the
 * sound of placing a block.
 */
#include "game/world/blocks/block_template.h"

#include "game/screens/sounds.h"

BlockTemplate::BlockTemplate(const BlockTemplate& block, int addId, int rotation, int offset) : BlockTemplate(block) {
    for (Ref<VoxelDefinition>* slot : {&definition, &buildDefinition, &visibleDefinition}) {
        const Ref<VoxelDefinition> variant = MakeAsset<VoxelDefinition>();
        // The delegated copy still shares the source's definitions, so each is cloned before it
        // changes. All three must be set.
        variant->SetData(**slot);
        variant->name += std::to_string(addId);
        variant->DefId += addId;
        variant->rotation = rotation;
        variant->offset = offset;
        *slot = variant;
    }
}

void BlockTemplate::PlayPutSound() const { Sounds::PlayOneShot(PutSound.empty() ? "put_stone" : PutSound, 0.5f); }

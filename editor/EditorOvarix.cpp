// The other actor-value plugin as the editor meets it: its editor module, and
// the map of its tokens there, read in place and logged as its size changes.
#include "AVTokenMap.h"
#include "EditorXSkills.h"
#include "Ovarix.h"
#include "log/ModuleLog.h"
#include "model/ActorValueToken.h"

namespace ZEL::Ovarix {

const char* const kModuleName = "Ovarix_CS.dll";

namespace {

// Where the module keeps its map, from its base.
constexpr uintptr_t kTokenMapOffset = 0x5E6F8;
constexpr uint32_t kNothingLogged = 0xFFFFFFFF;

AVTokenMap* g_map = nullptr;
uint32_t g_sizeLogged = kNothingLogged;

void* AsPointer(uint32_t value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }

}  // namespace

AVTokenMap::Iterator& AVTokenMap::Iterator::operator++() {
    if (!node_->right->isHead) {
        node_ = node_->right;
        while (!node_->left->isHead) node_ = node_->left;
        return *this;
    }
    const AVTokenNode* parent = node_->parent;
    while (!parent->isHead && node_ == parent->right) {
        node_ = parent;
        parent = parent->parent;
    }
    node_ = parent;
    return *this;
}

const AVTokenNode* AVTokenMap::Find(uint32_t actorValue) const {
    for (const AVTokenNode* node = head->parent; !node->isHead;) {
        if (actorValue < node->actorValue)
            node = node->left;
        else if (node->actorValue < actorValue)
            node = node->right;
        else
            return node;
    }
    return nullptr;
}

AVTokenMap* GetAVTokenMap() {
    constexpr const char* kFunction = "ZEL::Ovarix::GetAVTokenMap";
    if (!IsInstalled()) return nullptr;
    if (!g_map) g_map = reinterpret_cast<AVTokenMap*>(reinterpret_cast<uintptr_t>(ModuleHandle()) + kTokenMapOffset);
    if (g_map->size != g_sizeLogged) {
        LOG(LogLevel::Debug, kFunction, "AVTokenMap = <%p> (size = %d)", g_map, g_map->size);
        for (const AVTokenNode& node : *g_map)  // a node without a token shows form id 0
            LOG(LogLevel::Debug, kFunction, "AV = <%p> Token <%p> FormID = <%p>", AsPointer(node.actorValue),
                node.token, AsPointer(node.token ? node.token->formID : 0));
        g_sizeLogged = g_map->size;
    }
    return g_map;
}

}  // namespace ZEL::Ovarix

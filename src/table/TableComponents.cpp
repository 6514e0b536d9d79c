/*
 * Ties seven component classes to string keys in the registry's single shared instance, then adds
 * the card clips.
 */
#include "table/TableComponents.h"

#include "engine/ComponentRegistry.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardClips.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardShake.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"

void RegisterTableComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    // The key is a separate string, spelt like the class: renaming the class in code does not
    // change the key.
    registry.RegisterType<CardBase>("CardBase");
    registry.RegisterType<CardShake>("CardShake");
    registry.RegisterType<CardSlot>("CardSlot");
    registry.RegisterType<CardDeck>("CardDeck");
    registry.RegisterType<CardDraw>("CardDraw");
    registry.RegisterType<CardSite>("CardSite");
    registry.RegisterType<CardAnchor>("CardAnchor");
    AddCardClips();
}

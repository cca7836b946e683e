// The three shops of level 1, in the order in which the mother visits them. Each is a table for Shop_View.
#pragma once

#include "levels/mother/Shop_View.h"

namespace tindrel {

class Fruit_Collection_View final : public Shop_View
{
public:
    static ScenePtr createScene() { return make_scene<Fruit_Collection_View>("Fruit_Collection_View"); }

private:
    bool init() override;
    void Trolly_Fruits_Create();

    Hand_Indication* FCV_Hand = nullptr;
    Setting_Panel* FCV_STN = nullptr;
};

class Food_Collection_View final : public Shop_View
{
public:
    static ScenePtr createScene() { return make_scene<Food_Collection_View>("Food_Collection_View"); }

private:
    bool init() override;
    void Trolly_Foods_Create();

    Hand_Indication* Food_Hand = nullptr;
    Setting_Panel* Food_Stn = nullptr;
};

class Toy_Collection_View final : public Shop_View
{
public:
    static ScenePtr createScene() { return make_scene<Toy_Collection_View>("Toy_Collection_View"); }

private:
    bool init() override;
    void Trolly_Toys_Create();

    Hand_Indication* TCV_Hand = nullptr;
    Setting_Panel* TCV_STN = nullptr;
};

} // namespace tindrel

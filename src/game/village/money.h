// Paying for things in the village.
#pragma once

struct Cost {
    int Coin = 0;
    int Gem = 0;
};

bool CanAfford(Cost cost);
// Check first: a balance that is too small is emptied.
void Pay(Cost cost);

#pragma once

class Scene;

// The shop: a purse of coins and a shelf of priced things, in the edition's own currency.
void BuildMoneyScene(Scene& scene);

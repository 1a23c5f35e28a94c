-- A save with every tile of the town, for benchmarks and screenshots.
CREATE TABLE preferences(key TEXT PRIMARY KEY, value);
INSERT INTO preferences VALUES
    ('mainScore', 2.4e16), ('totalScore', 8.6e18), ('totalClicks', 4821), ('totalScoreClicks', 3.1e17),
    ('adBuilding', 3), ('buildingBought', 1317), ('upgradesBought', 86), ('clickUpgrades', 9),
    ('royalPointsController', 5200.0), ('royalPointsAcquired', 5099.0), ('royalUpgrade1', 1), ('royalUpgrade2', 1),
    ('building1', 200), ('building2', 185), ('building3', 170), ('building4', 155), ('building5', 140),
    ('building6', 126), ('building7', 102), ('building8', 100), ('building9', 100), ('building10', 100),
    ('upgrade1', 11), ('upgrade2', 10), ('upgrade3', 10), ('upgrade4', 9), ('upgrade5', 8),
    ('upgrade6', 7), ('upgrade7', 7), ('upgrade8', 6), ('upgrade9', 5), ('upgrade10', 4);

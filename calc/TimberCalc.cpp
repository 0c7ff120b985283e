// The design actions of the input, as the layer above the section sets them.
#include "calc/TimberCalc.h"

void ApplyActions(TTimberInput& Input, const TDesignActions& Actions) {
    Input.Nd = Actions.Nd;
    Input.Myd = Actions.Myd;
    Input.Vzd = Actions.Vzd;
    Input.Mzd = Actions.Mzd;
    Input.Vyd = Actions.Vyd;
    Input.ShearLeftOut.clear();
    Input.Fc90Force = Actions.Fc90Force;
    Input.EndShears = true;
    Input.EndShear = {Actions.VEndLeft, Actions.VEndRight};
    Input.KMod = Actions.KMod;
    Input.LoadDuration = Actions.LoadDuration;
    // Every design action comes from the loads: a typed torsion or tension
    // perpendicular to the grain takes no part.
    Input.Td = 0;
    Input.Ft90Force = 0;
}

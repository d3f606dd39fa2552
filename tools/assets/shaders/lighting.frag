// Lights the game area: the picture times the ambient factor, brightened
// around each light. uGameTime is the phase: 0 day (lights only), 1 dawn,
// 2 night, 3 dusk; at night and in the half light the lights reach further
// and burn brighter.
uniform sampler2D texture;
uniform float uAmbient;
uniform vec3 uAmbientColor;
uniform vec2 uTargetSize;
uniform int uGameTime;
uniform int uLightCount;
uniform vec2 uLightPos[32];
uniform float uLightRadius[32];
uniform float uLightFlicker[32];

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy);
    vec3 c = pixel.rgb * 255.0;
    // Pixel coordinates from the top-left corner, as the lights are given.
    vec2 p = vec2(floor(gl_FragCoord.x), uTargetSize.y - 1.0 - floor(gl_FragCoord.y));
    vec3 lit = c * uAmbient * uAmbientColor;
    // The phase's factors, chosen once: by day a light reaches its radius
    // and brightens by at most 1.5, fading by 0.9 three times towards its
    // edge; at night and in the half light it reaches 1.5 times as far,
    // brightens by 1.8 times as much, at most 2.5, and fades faster. A factor
    // of 1 leaves a value as it is, so each light is computed as by the
    // branches written out.
    bool day = uGameTime == 0;
    float reach = day ? 1.0 : 1.5;
    float gain = day ? 1.0 : 1.8;
    float most = day ? 1.5 : 2.5;
    float fade1 = 0.9;
    float fade2 = day ? 0.9 : 0.75;
    float fade3 = day ? 0.9 : 0.65;
    for (int i = 0; i < 32; ++i) {
        if (i >= uLightCount)
            break;
        float rad = uLightRadius[i] * reach;
        float rad2 = rad * rad;
        vec2 d = p - uLightPos[i];
        float d2 = dot(d, d);
        float v = rad / max(d2, 0.001) + 0.965 + uLightFlicker[i];
        float w = min(gain * v, most);
        w = w * (d2 > 0.375 * rad2 ? fade1 : 1.0);
        w = w * (d2 > 0.625 * rad2 ? fade2 : 1.0);
        w = w * (d2 > 0.875 * rad2 ? fade3 : 1.0);
        // A light adds nothing beyond its radius or where it is not
        // brighter than the ambient.
        float on = (d2 <= rad2 && w > 1.0) ? 1.0 : 0.0;
        lit += on * (vec3(w - 1.0 + 0.2, w - 1.0, w - 1.0) * c);
    }
    // Whole steps of 255, at most 255 (nothing here is negative).
    gl_FragColor = vec4(min(floor(lit), 255.0) * (1.0 / 255.0), pixel.a);
}
